#pragma once
// The pose of an object as the 2D physics world sees it: world x and y, and the angle about the
// axis facing the viewer. Depth and any tilt about x or y stay with the transform.
#include "platform/math/vec.h"

namespace platform {

class Transform;

struct Pose2D {
  Vec2 position;
  float angle = 0;  // degrees, counter-clockwise
  bool operator==(const Pose2D&) const = default;
};

// The world pose of `t` in the plane.
Pose2D WorldPose2D(const Transform& t);
// Places `t` at `pose`, keeping its world z and its tilt about x and y.
void SetWorldPose2D(Transform& t, Pose2D pose);
// The same, for a caller that also has the cosine and sine of the angle (the physics engine
// keeps them): no trigonometry for objects that turn about z only.
void SetWorldPose2D(Transform& t, Pose2D pose, float cos, float sin);

}  // namespace platform
