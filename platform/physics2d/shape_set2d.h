#pragma once
// What a 2D collider hands to the physics world: its outline as convex pieces, circles and
// segments, already placed in the space of the body that carries it.
#include <cmath>
#include <utility>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/math/vec.h"

namespace platform {

// Maps a point of a collider's own object space into its body's space:
// body point = position + rotation × (scale ⊙ local point).
class ShapeFrame2D {
 public:
  ShapeFrame2D() = default;
  ShapeFrame2D(Vec2 position, float angleDegrees, Vec2 scale)
      : position_(position),
        angle_(angleDegrees),
        scale_(scale),
        cos_(std::cos(angleDegrees * mathf::Deg2Rad)),
        sin_(std::sin(angleDegrees * mathf::Deg2Rad)) {}

  Vec2 Apply(Vec2 local) const {
    Vec2 s{local.x * scale_.x, local.y * scale_.y};
    return {position_.x + cos_ * s.x - sin_ * s.y, position_.y + sin_ * s.x + cos_ * s.y};
  }
  // A circle keeps its shape: it grows with the larger of the two scales.
  float ScaleRadius(float r) const {
    return r * std::max(std::fabs(scale_.x), std::fabs(scale_.y));
  }

  Vec2 position() const { return position_; }
  float angle() const { return angle_; }
  Vec2 scale() const { return scale_; }

 private:
  Vec2 position_;
  float angle_ = 0;
  Vec2 scale_{1, 1};
  float cos_ = 1, sin_ = 0;
};

// Convex pieces in body space. Pieces too small for the engine are dropped by the world.
struct ShapeSet2D {
  struct Circle {
    Vec2 center;
    float radius;
  };
  std::vector<std::vector<Vec2>> polygons;  // convex, 3 to 8 points, either winding
  std::vector<Circle> circles;
  std::vector<std::pair<Vec2, Vec2>> segments;
};

}  // namespace platform
