#pragma once
// A circle in its object's space; it grows with the larger of the object's x and y scales.
#include "platform/physics2d/collider2d.h"

namespace platform {

class CircleCollider2D : public Collider2D {
 public:
  // In the object's own space; default 0.5.
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
