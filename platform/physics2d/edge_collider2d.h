#pragma once
// An open line of segments through its points (solid from both sides, no area).
#include <vector>

#include "platform/physics2d/collider2d.h"

namespace platform {

class EdgeCollider2D : public Collider2D {
 public:
  // Points in the object's own space; default a unit segment along x, (-0.5, 0) to (0.5, 0).
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace platform
