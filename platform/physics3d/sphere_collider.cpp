/*
 * Gives a collider its sphere, with the engine shape, the containment test and the debug circles
 * all sized by WorldRadius so that they agree at any scale.
 */
#include "platform/physics3d/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace platform {
namespace {
constexpr float kMinRadius = 1e-4f;  // an object scaled to 0 keeps a point-like shape
constexpr int kCircleSegments = 24;
}  // namespace

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

float SphereCollider::WorldRadius(Vec3 scale) const {
  // A sphere has one radius, so the largest scale wins, sign ignored: radius 0.5 at scale (1, -3,
  // 2) gives 1.5.
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return std::max(std::fabs(radius_) * s, kMinRadius);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  return std::make_unique<btSphereShape>(WorldRadius(scale));
}

bool SphereCollider::Contains(const ShapePose& pose, Vec3 point) const {
  // Strictly less: a point exactly on the surface counts as outside.
  return Vec3::Distance(point, pose.center) < WorldRadius(pose.scale);
}

void SphereCollider::AddDebugLines(const ShapePose& pose, std::vector<DebugLine3D>& out) const {
  float r = WorldRadius(pose.scale);
  auto onCircle = [&](int axis, int i) {
    // Steps of 15 degrees; i also reaches 24, a full turn, which closes the circle.
    float a = 2 * mathf::Pi * float(i) / kCircleSegments;
    float c = r * std::cos(a), s = r * std::sin(a);
    Vec3 local = axis == 0 ? Vec3{0, c, s} : axis == 1 ? Vec3{c, 0, s} : Vec3{c, s, 0};
    return pose.center + pose.rotation * local;
  };
  for (int axis = 0; axis < 3; ++axis)
    for (int i = 0; i < kCircleSegments; ++i)
      out.push_back({onCircle(axis, i), onCircle(axis, i + 1), isTrigger()});
}

}  // namespace platform
