/*
 * Start records the offset between ball and camera, and LateUpdate moves the camera part of the
 * way to the point that restores it.
 */
#include "games/arcade/ridevu/camera_follow.h"

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::ridevu {

void CameraFollow::Start() {
  if (ball) offset = ball->transform().position() - transform().position();
  gameOver = false;
}

void CameraFollow::LateUpdate() {
  if (gameOver || !ball) return;
  // At 0.02 s a frame and rate 3 the share is 0.06. The clamp stops a long frame from overshooting
  // the goal.
  const float c = mathf::Clamp01(lerpRate * Time::deltaTime());
  const Vec3 from = transform().position();
  const Vec3 target = ball->transform().position();
  const Vec3 goal{target.x - offset.x, KeepYconstant ? from.y : target.y - offset.y,
                  target.z - offset.z};
  transform().SetPosition(from + (goal - from) * c);
}

}  // namespace games::ridevu
