#include "platform/physics3d/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kMinHalfExtent = 1e-4f;  // an object scaled to 0 keeps a thin shape
constexpr float kDefaultMargin = 0.04f;  // the engine's collision margin, inside the box
}  // namespace

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

Vec3 BoxCollider::HalfExtents(Vec3 scale) const {
  auto half = [](float size, float s) {
    return std::max(std::fabs(size * s) * 0.5f, kMinHalfExtent);
  };
  return {half(size_.x, scale.x), half(size_.y, scale.y), half(size_.z, scale.z)};
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  Vec3 h = HalfExtents(scale);
  auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
  // The margin lies inside the box; thin boxes need a thinner one to keep their size.
  box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({h.x, h.y, h.z})));
  return box;
}

bool BoxCollider::Contains(const ShapePose& pose, Vec3 point) const {
  Vec3 h = HalfExtents(pose.scale);
  Vec3 local = pose.rotation.Inverse() * (point - pose.center);
  return std::fabs(local.x) < h.x && std::fabs(local.y) < h.y && std::fabs(local.z) < h.z;
}

void BoxCollider::AddDebugLines(const ShapePose& pose, std::vector<DebugLine3D>& out) const {
  Vec3 h = HalfExtents(pose.scale);
  auto corner = [&](int i) {
    Vec3 local{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
    return pose.center + pose.rotation * local;
  };
  // Corners differing in one bit share an edge.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) out.push_back({corner(i), corner(i | bit), isTrigger()});
}

}  // namespace platform
