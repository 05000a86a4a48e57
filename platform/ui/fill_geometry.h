#pragma once
// The visible part of a filled image, as a polygon in the unit square (0..1, y up). The polygon
// is a fan around its first point, so it can be drawn as triangles from that point.
#include <vector>

#include "platform/math/vec.h"

namespace platform {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where filling starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: the edge the
// sweep starts from (its middle), clockwise or not.
enum class FillOrigin {
  Left = 0,
  Bottom = 0,
  Right = 1,
  Top = 1,
  RadialBottom = 0,
  RadialRight = 1,
  RadialTop = 2,
  RadialLeft = 3
};

// Empty when nothing shows (amount <= 0); amount is clamped to 1.
std::vector<Vec2> FillPolygon(FillMethod method, int origin, float amount, bool clockwise);

}  // namespace platform
