/*
 * Advances a Rotate obstacle's local angles by MoveVector times the frame time: 120 degrees a
 * second is 2 per 60 Hz frame.
 */
#include "games/arcade/ballfall/obstacle.h"

#include "platform/object/game_object.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::ballfall {

void Obstacle::Update() {
  if (type != ObstacleType::Rotate) return;
  transform().SetLocalEulerAngles(transform().localEulerAngles() + MoveVector * Time::deltaTime());
}

}  // namespace games::ballfall
