#pragma once
// A sphere in its object's space; it grows with the largest of the object's scales.
#include "platform/physics3d/collider3d.h"

namespace platform {

class SphereCollider : public Collider3D {
 public:
  // In the object's own space; default 0.5.
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
  bool Contains(const ShapePose& pose, Vec3 point) const override;
  void AddDebugLines(const ShapePose& pose, std::vector<DebugLine3D>& out) const override;

 private:
  float WorldRadius(Vec3 scale) const;
  float radius_ = 0.5f;
};

}  // namespace platform
