#include "platform/physics2d/pose2d.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/object/transform.h"

namespace platform {
namespace {
// Most 2D objects turn about z only; their angle comes straight from the quaternion.
bool TurnsAboutZOnly(const Quat& q) { return q.x == 0 && q.y == 0; }
}  // namespace

Pose2D WorldPose2D(const Transform& t) {
  Vec3 p = t.position();
  Quat q = t.rotation();
  float angle =
      TurnsAboutZOnly(q) ? 2.0f * std::atan2(q.z, q.w) * mathf::Rad2Deg : q.EulerAngles().z;
  return {p.xy(), angle};
}

void SetWorldPose2D(Transform& t, Pose2D pose) {
  Vec3 p = t.position();
  t.SetPosition({pose.position.x, pose.position.y, p.z});
  Quat q = t.rotation();
  if (TurnsAboutZOnly(q)) {
    t.SetRotation(Quat::AngleAxis(pose.angle, Vec3::Forward()));
  } else {
    Vec3 e = q.EulerAngles();
    t.SetRotation(Quat::Euler(e.x, e.y, pose.angle));
  }
}

}  // namespace platform
