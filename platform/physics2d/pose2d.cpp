/*
 * Carries poses between 3D transforms and the flat physics world, with shortcuts for parentless
 * objects and pure z turns and a general path through world rotation and Euler angles for the
 * rest.
 */
#include "platform/physics2d/pose2d.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"

namespace platform {
namespace {
void PlaceInPlane(Transform& t, Vec2 position) {
  Vec3 p = t.position();
  t.SetPosition({position.x, position.y, p.z});
}
}  // namespace

std::pair<Vec3, Quat> WorldPlacement(const Transform& t) {
  if (!t.gameObject().parent()) return {t.localPosition(), t.localRotation()};
  return {t.position(), t.rotation()};
}

Pose2D WorldPose2D(const Transform& t) {
  Vec3 p = t.position();
  Quat q = t.rotation();
  // A quaternion holds half the turn: z = w = 0.707 gives atan2 45, doubled to 90 degrees. The
  // result is not wrapped, so z = 0.707 with w = -0.707 reads as 270.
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
    // Replacing only the z angle keeps the x and y tilt, which a plain turn about z would wipe
    // out.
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
