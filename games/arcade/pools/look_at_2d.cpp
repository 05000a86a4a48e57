/*
 * Both overloads reduce their object to a 2D position and an angle, and leave the choice of the
 * new angle to LookAt2DAngle, which keeps no state.
 */
#include "games/arcade/pools/look_at_2d.h"

#include <cmath>

#include "platform/math/mathf.h"

using namespace platform;

namespace games::pools {

float LookAt2DAngle(Vec2 position, float angle, Vec2 target) {
  const Vec2 to{target.x - position.x, target.y - position.y};
  // atan2(0, 0) gives 0, which would snap the object to angle 0.
  if (to.x == 0 && to.y == 0) return angle;
  const float phi = std::atan2(to.y, to.x) * mathf::Rad2Deg;
  // |turn| <= 90 keeps the x axis towards the target; the exact right angle counts as within.
  const float turn = mathf::DeltaAngle(angle, phi);
  // With angle 0 and phi 170 the result is 350: a turn of 10 degrees that points -x at the target.
  return std::fabs(turn) <= 90 ? phi : phi + 180;
}

void LookAt2D(Transform& object, const Transform& target) {
  const Vec3 euler = object.eulerAngles();
  const Vec3 p = object.position(), t = target.position();
  const float angle = LookAt2DAngle({p.x, p.y}, euler.z, {t.x, t.y});
  object.SetEulerAngles({euler.x, euler.y, angle});
}

void LookAt2D(Rigidbody2D& body, const Transform& target) {
  const Vec3 t = target.position();
  body.SetRotation(LookAt2DAngle(body.position(), body.rotation(), {t.x, t.y}));
}

}  // namespace games::pools
