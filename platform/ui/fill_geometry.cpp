/*
 * Turns a fill amount into an outline in the unit square. Horizontal and vertical fills are a
 * rectangle with one edge moved; a radial fill is a fan from the centre along the square's border.
 * FillPolygon settles the empty and full cases first, so Radial sees only amounts strictly between
 * 0 and 1.
 */
#include "platform/ui/fill_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace platform {
namespace {

// Where the ray from the centre at `degrees` (standard angle) leaves the unit square.
Vec2 EdgePoint(float degrees) {
  float a = degrees * mathf::Deg2Rad;
  Vec2 d{std::cos(a), std::sin(a)};
  // Dividing by the larger component lands on the border: at 45 degrees both are 0.707, which
  // gives the corner (1, 1).
  float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return Vec2{0.5f, 0.5f} + d * (0.5f / m);
}

std::vector<Vec2> Radial(int origin, float amount, bool clockwise) {
  static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360;
  const float dir = clockwise ? -1.0f : 1.0f;
  // Sweep angles at which the ray passes a corner (45 + 90k degrees).
  std::vector<float> steps{0};
  for (int k = 0; k < 4; ++k) {
    float corner = 45.0f + 90.0f * k;
    // Adding 720 keeps fmod's argument positive. Clockwise from the bottom (270), the corner at
    // 225 gives 765, so it is met after 45 degrees.
    float t = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
    if (t > 0 && t < sweep) steps.push_back(t);
  }
  std::sort(steps.begin(), steps.end());
  steps.push_back(sweep);
  std::vector<Vec2> poly{{0.5f, 0.5f}};
  for (float t : steps) poly.push_back(EdgePoint(start + dir * t));
  return poly;
}

}  // namespace

std::vector<Vec2> FillPolygon(FillMethod method, int origin, float amount, bool clockwise) {
  amount = std::min(amount, 1.0f);
  // Written as a negation so that NaN gives an empty polygon too.
  if (!(amount > 0)) return {};
  switch (method) {
    case FillMethod::Horizontal: {
      float x0 = origin == 1 ? 1 - amount : 0, x1 = origin == 1 ? 1 : amount;
      return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
    }
    case FillMethod::Vertical: {
      float y0 = origin == 1 ? 1 - amount : 0, y1 = origin == 1 ? 1 : amount;
      return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
    }
    case FillMethod::Radial360:
      // The first corner is repeated at the end to close the fan's last triangle.
      if (amount >= 1) return {{0.5f, 0.5f}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
      return Radial(origin, amount, clockwise);
  }
  return {};
}

}  // namespace platform
