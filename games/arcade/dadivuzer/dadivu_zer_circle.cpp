/*
 * Rotates the object about z by rate times fixed step: -3 degrees for a 0.02 second step.
 */
#include "games/arcade/dadivuzer/dadivu_zer_circle.h"

#include "platform/object/transform.h"
#include "platform/scene/time.h"

namespace games::dadivuzer {

using namespace platform;

void DadivuZer_Circle::FixedUpdate() {
  transform().Rotate({0, 0, kTurnSpeed * Time::fixedDeltaTime()});
}

}  // namespace games::dadivuzer
