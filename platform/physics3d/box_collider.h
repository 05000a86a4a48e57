#pragma once
// A box in its object's space (turned and scaled with the object).
#include "platform/physics3d/collider3d.h"

namespace platform {

class BoxCollider : public Collider3D {
 public:
  // Edge lengths in the object's own space; default (1, 1, 1).
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
  bool Contains(const ShapePose& pose, Vec3 point) const override;
  void AddDebugLines(const ShapePose& pose, std::vector<DebugLine3D>& out) const override;

 private:
  Vec3 HalfExtents(Vec3 scale) const;
  Vec3 size_{1, 1, 1};
};

}  // namespace platform
