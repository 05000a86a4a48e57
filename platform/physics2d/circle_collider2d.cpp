/*
 * Supplies one circle to the base collider, which rebuilds it after a radius change.
 */
#include "platform/physics2d/circle_collider2d.h"

namespace platform {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const {
  // Build skips it unless the scaled radius is positive.
  out.circles.push_back({frame.Apply(offset()), frame.ScaleRadius(radius_)});
}

}  // namespace platform
