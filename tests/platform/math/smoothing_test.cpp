// The games' smoothing and colour helpers: a critically damped approach that settles without
// passing its target, and colours from hue, saturation and value.
#include <gtest/gtest.h>

#include "platform/math/color.h"
#include "platform/math/mathf.h"

namespace {
using namespace platform;

TEST(SmoothDamp, SettlesOnTheTargetWithoutPassingIt) {
  float x = 0, v = 0;
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    x = mathf::SmoothDamp(x, 3, v, 0.2f, 1.0f / 60);
    EXPECT_GE(x, last);
    EXPECT_LE(x, 3);
    last = x;
  }
  EXPECT_NEAR(x, 3, 1e-3f);
  // About half way after the smoothing time (a critically damped spring is at 1 - 3/e^2).
  float y = 0, w = 0;
  for (int i = 0; i < 12; ++i) y = mathf::SmoothDamp(y, 1, w, 0.2f, 1.0f / 60);
  EXPECT_NEAR(y, 0.594f, 0.02f);
}

TEST(Color, FromHueSaturationAndValue) {
  const struct {
    float h, s, v;
    Color rgb;
  } cases[] = {
      {0, 1, 1, {1, 0, 0}},          {1.0f / 3, 1, 1, {0, 1, 0}},      {2.0f / 3, 1, 1, {0, 0, 1}},
      {0.5f, 0.5f, 1, {0.5f, 1, 1}}, {0, 0, 0.8f, {0.8f, 0.8f, 0.8f}}, {1, 1, 1, {1, 0, 0}}};
  for (const auto& c : cases) {
    Color got = Color::HSVToRGB(c.h, c.s, c.v);
    EXPECT_NEAR(got.r, c.rgb.r, 1e-5f) << c.h;
    EXPECT_NEAR(got.g, c.rgb.g, 1e-5f) << c.h;
    EXPECT_NEAR(got.b, c.rgb.b, 1e-5f) << c.h;
  }
}

}  // namespace
