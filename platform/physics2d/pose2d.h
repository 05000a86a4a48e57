#pragma once
// The pose of an object as the 2D physics world sees it: world x and y, and the angle about the
// axis facing the viewer. Depth and any tilt about x or y stay with the transform.
#include <cmath>
#include <utility>

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace platform {

class Transform;

struct Pose2D {
  Vec2 position;
  float angle = 0;  // degrees, counter-clockwise
  bool operator==(const Pose2D&) const = default;
};

// Whether `q` turns about z only (most 2D objects): its angle comes straight from it.
inline bool TurnsAboutZOnly(const Quat& q) { return q.x == 0 && q.y == 0; }
// The unit turn about z whose angle has this cosine and sine (the physics engine keeps them), by
// the half-angle formulas (w >= 0; each branch divides by the larger of the two halves). Unit to
// float precision, as the cosine and sine are.
inline Quat TurnAboutZ(float cos, float sin) {
  if (cos >= 0) {
    float w = std::sqrt((1 + cos) * 0.5f);
    return {0, 0, sin * 0.5f / w, w};
  }
  float z = std::copysign(std::sqrt((1 - cos) * 0.5f), sin);
  return {0, 0, z, sin * 0.5f / z};
}

// The world position and rotation of `t` as stored; a root's are its local ones, read without
// walks up the tree (every step reads them for every body).
std::pair<Vec3, Quat> WorldPlacement(const Transform& t);
// The world pose of `t` in the plane.
Pose2D WorldPose2D(const Transform& t);
// Places `t` at `pose`, keeping its world z and its tilt about x and y.
void SetWorldPose2D(Transform& t, Pose2D pose);
// The same, for a caller that also has the cosine and sine of the angle (the physics engine
// keeps them): no trigonometry for objects that turn about z only.
void SetWorldPose2D(Transform& t, Pose2D pose, float cos, float sin);

}  // namespace platform
