#include "platform/scene/engine.h"

int main() {
  platform::Engine engine;
  engine.Run(1, true);
  return 0;
}
