#include "platform/physics2d/pose2d.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"

namespace platform {
namespace {
// Most 2D objects turn about z only; their angle comes straight from the quaternion.
bool TurnsAboutZOnly(const Quat& q) { return q.x == 0 && q.y == 0; }

// The turn about z whose angle has this cosine and sine, by the half-angle formulas (w >= 0;
// each branch divides by the larger of the two halves). Unit to float precision, as the cosine
// and sine are.
Quat TurnAboutZ(float cos, float sin) {
  if (cos >= 0) {
    float w = std::sqrt((1 + cos) * 0.5f);
    return {0, 0, sin * 0.5f / w, w};
  }
  float z = std::copysign(std::sqrt((1 - cos) * 0.5f), sin);
  return {0, 0, z, sin * 0.5f / z};
}

void PlaceInPlane(Transform& t, Vec2 position) {
  Vec3 p = t.position();
  t.SetPosition({position.x, position.y, p.z});
}
}  // namespace

Pose2D WorldPose2D(const Transform& t) {
  Vec3 p = t.position();
  Quat q = t.rotation();
  float angle =
      TurnsAboutZOnly(q) ? 2.0f * std::atan2(q.z, q.w) * mathf::Rad2Deg : q.EulerAngles().z;
  return {p.xy(), angle};
}

void SetWorldPose2D(Transform& t, Pose2D pose, float cos, float sin) {
  // A root's world pose is its local one: the common case needs no walks up the tree.
  if (!t.gameObject().parent() && TurnsAboutZOnly(t.localRotation())) {
    Vec3 p = t.localPosition();
    t.SetLocalPosition({pose.position.x, pose.position.y, p.z});
    t.SetUnitLocalRotation(TurnAboutZ(cos, sin));
    return;
  }
  PlaceInPlane(t, pose.position);
  Quat q = t.rotation();
  if (TurnsAboutZOnly(q)) {
    t.SetRotation(TurnAboutZ(cos, sin));
  } else {
    Vec3 e = q.EulerAngles();
    t.SetRotation(Quat::Euler(e.x, e.y, pose.angle));
  }
}

void SetWorldPose2D(Transform& t, Pose2D pose) {
  PlaceInPlane(t, pose.position);
  Quat q = t.rotation();
  if (TurnsAboutZOnly(q)) {
    t.SetRotation(Quat::AngleAxis(pose.angle, Vec3::Forward()));
  } else {
    Vec3 e = q.EulerAngles();
    t.SetRotation(Quat::Euler(e.x, e.y, pose.angle));
  }
}

}  // namespace platform
