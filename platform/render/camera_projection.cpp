/*
 * Converts points between world and screen by way of the camera's own axes. Orthographic views use
 * one scale throughout; perspective views divide a focal length in pixels by depth.
 */
#include "platform/render/camera_projection.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace platform {

float CameraProjection::Focal() const {
  // A screen 960 high at 90 degrees gives 480 / tan 45° = 480 pixels per unit at depth 1.
  return screenHeight / 2 / std::tan(fieldOfView * mathf::Deg2Rad / 2);
}

float CameraProjection::PixelsPerUnit(float depth) const {
  if (orthographic) return screenHeight / 2 / orthographicSize;
  return Focal() / std::max(depth, 1e-4f);
}

Vec3 CameraProjection::WorldToScreen(Vec3 world) const {
  Vec3 v = ToView(world);
  // Perspective depth keeps its sign here: points behind the camera come out mirrored, with
  // negative z.
  float scale = orthographic ? screenHeight / 2 / orthographicSize
                             : Focal() / (std::fabs(v.z) > 1e-6f ? v.z : 1e-6f);
  return {left + screenWidth / 2 + v.x * scale, bottom + screenHeight / 2 + v.y * scale, v.z};
}

Vec3 CameraProjection::ScreenToWorld(Vec3 screen) const {
  float scale = PixelsPerUnit(screen.z);
  Vec3 v{(screen.x - left - screenWidth / 2) / scale,
         (screen.y - bottom - screenHeight / 2) / scale, screen.z};
  return position + rotation * v;
}

Ray CameraProjection::ScreenPointToRay(Vec2 screen) const {
  // Orthographic rays are parallel; perspective rays fan out from the camera's position. Both
  // start at the near distance.
  if (orthographic) return {ScreenToWorld({screen.x, screen.y, nearClip}), forward()};
  Vec3 onNear = ScreenToWorld({screen.x, screen.y, nearClip});
  return {onNear, (onNear - position).Normalized()};
}

}  // namespace platform
