// hub-desk: see desk.h and `hub-desk --help`.
#include <iostream>

#include "desk.h"
#include "platform/util/log.h"

int main(int argc, char** argv) {
  // Diagnostics of the libraries below stay out of the desk's output.
  platform::log::SetQuiet(true);
  return app::desk::Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
