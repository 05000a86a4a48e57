/*
 * Turns the point list into one segment per neighbouring pair, shifted by the offset and mapped by
 * the frame; fewer than two points give none.
 */
#include "platform/physics2d/edge_collider2d.h"

namespace platform {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const ShapeFrame2D& frame, ShapeSet2D& out) const {
  for (size_t i = 1; i < points_.size(); ++i)
    out.segments.emplace_back(frame.Apply(points_[i - 1] + offset()),
                              frame.Apply(points_[i] + offset()));
}

}  // namespace platform
