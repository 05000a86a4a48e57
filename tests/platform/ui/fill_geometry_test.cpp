/*
 * Measures the polygons that FillPolygon returns for linear and radial fills. They lie in a square
 * from 0 to 1 on both axes, so the full area is 1 and an amount can be compared with an area
 * directly. Side, sweep direction and the empty fill are checked separately.
 */
#include "platform/ui/fill_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// Shoelace sum over the edges, with the last point joined to the first. The absolute value makes
// both windings give the same area, and no points give 0.
float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2;
}

TEST(FillGeometry, LinearFillsCoverTheirShare) {
  for (auto method : {FillMethod::Horizontal, FillMethod::Vertical})
    for (int origin : {0, 1})
      for (float amount : {0.1f, 0.5f, 0.75f, 1.0f})
        EXPECT_NEAR(Area(FillPolygon(method, origin, amount, true)), amount, 1e-5f);
}

TEST(FillGeometry, HorizontalFromTheRightKeepsTheRightPart) {
  auto p = FillPolygon(FillMethod::Horizontal, int(FillOrigin::Right), 0.25f, true);
  for (Vec2 v : p) EXPECT_GE(v.x, 0.75f - 1e-6f);
}

// Between these angles area and amount differ: 0.0625 from the top gives a triangle of 0.5 * 0.5 *
// 0.207 = 0.052.
TEST(FillGeometry, RadialAreaAtCornerAnglesMatchesTheAmount) {
  // At multiples of 1/8 the sweep ends on a corner or an edge middle, where area = amount.
  for (int origin = 0; origin < 4; ++origin)
    for (bool clockwise : {true, false})
      for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f})
        EXPECT_NEAR(Area(FillPolygon(FillMethod::Radial360, origin, amount, clockwise)), amount,
                    1e-5f)
            << origin << clockwise << amount;
}

TEST(FillGeometry, RadialFromTheTopSweepsClockwiseOrNot) {
  // 22.5 degrees from the top: the edge is met at x = 0.5 +- 0.5 tan(22.5).
  float off = 0.5f * std::tan(22.5f * 3.14159265f / 180);
  auto cw = FillPolygon(FillMethod::Radial360, int(FillOrigin::RadialTop), 0.0625f, true);
  auto ccw = FillPolygon(FillMethod::Radial360, int(FillOrigin::RadialTop), 0.0625f, false);
  // The sweep stops before the first corner, so no corner point is added. The assertion ends the
  // test before missing points could be read.
  ASSERT_EQ(cw.size(), 3u);
  EXPECT_NEAR(cw[1].x, 0.5f, 1e-5f);
  EXPECT_NEAR(cw[1].y, 1.0f, 1e-5f);
  EXPECT_NEAR(cw.back().x, 0.5f + off, 1e-5f);
  EXPECT_NEAR(ccw.back().x, 0.5f - off, 1e-5f);
}

TEST(FillGeometry, NothingShowsAtZero) {
  for (auto m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
    EXPECT_TRUE(FillPolygon(m, 0, 0, true).empty());
}

}  // namespace
}  // namespace platform
