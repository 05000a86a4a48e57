#pragma once
// An axis-aligned box in its object's space (turned and scaled with the object).
#include "platform/physics2d/collider2d.h"

namespace platform {

class BoxCollider2D : public Collider2D {
 public:
  // Width and height in the object's own space; default (1, 1).
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace platform
