/*
 * Holds the x offset measured at start, applying it in LateUpdate, after the frame's Update calls;
 * without a target the camera stays put.
 */
#include "games/templates/veduvuzazo/camera_follow.h"

#include "platform/object/game_object.h"

namespace games::veduvuzazo {

void CameraFollow::Start() {
  if (_target) _offsetX = transform().position().x - _target->position().x;
}

void CameraFollow::LateUpdate() {
  if (_stopFollowing || !_target) return;
  platform::Vec3 at = transform().position();
  at.x = _target->position().x + _offsetX;
  transform().SetPosition(at);
}

}  // namespace games::veduvuzazo
