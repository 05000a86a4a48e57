#pragma once
// A closed outline through its points. Convex outlines of up to 8 points become one piece; any
// other simple outline (concave, or longer) is cut into triangles.
#include <vector>

#include "platform/physics2d/collider2d.h"

namespace platform {

class PolygonCollider2D : public Collider2D {
 public:
  // Outline in the object's own space, either winding, without repeating the first point.
  // Default: the unit square centred on the object.
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace platform
