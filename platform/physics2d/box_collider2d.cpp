/*
 * Describes the box as one four-cornered polygon; resizing only bumps the version, which makes the
 * next refresh rebuild it.
 */
#include "platform/physics2d/box_collider2d.h"

namespace platform {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const {
  // Size (2, 1) at offset (1, 0) spans x from 0 to 2.
  Vec2 h = size_ * 0.5f;
  Vec2 c = offset();
  out.polygons.push_back({frame.Apply({c.x - h.x, c.y - h.y}), frame.Apply({c.x + h.x, c.y - h.y}),
                          frame.Apply({c.x + h.x, c.y + h.y}),
                          frame.Apply({c.x - h.x, c.y + h.y})});
}

}  // namespace platform
