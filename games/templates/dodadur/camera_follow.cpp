/*
 * Records the z distance to the target at the start, then eases the camera back to that distance
 * after each frame's updates.
 */
#include "games/templates/dodadur/camera_follow.h"

#include "platform/math/mathf.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::dodadur {

void CameraFollow::Start() {
  // A camera at z -10 with its target at 2 keeps -12; when the target reaches 30, the camera heads
  // for 18.
  if (_target) _offsetZ = transform().position().z - _target->position().z;
}

void CameraFollow::LateUpdate() {
  if (_stopFollowing || !_target) return;
  const Vec3 at = transform().position();
  const float dt = Time::deltaTime();
  // x and y already sit at their targets: only z moves.
  const Vec3 to{at.x, at.y, _target->position().z + _offsetZ};
  // SmoothDamp updates each velocity component, which must survive between frames for the motion
  // to stay smooth.
  transform().SetPosition({mathf::SmoothDamp(at.x, to.x, _currentVelocity.x, _smoothTime, dt),
                           mathf::SmoothDamp(at.y, to.y, _currentVelocity.y, _smoothTime, dt),
                           mathf::SmoothDamp(at.z, to.z, _currentVelocity.z, _smoothTime, dt)});
}

}  // namespace games::dodadur
