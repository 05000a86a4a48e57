// The four play colours stay apart for players with red-green colour blindness: simulated
// deuteranopia and protanopia (Machado, Oliveira and Fernandes 2009, full severity) leave every
// pair, and each colour against the night backdrop, clearly different in CIELAB.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/palette.h"

namespace {
using platform::Color;
namespace palette = platform::palette;

using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The colour as a viewer with `sight` sees it, in CIELAB (D65).
std::array<double, 3> Seen(Color c, const Matrix& sight) {
  const double in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
  double rgb[3];
  for (int i = 0; i < 3; ++i)
    rgb[i] = std::clamp(sight[i][0] * in[0] + sight[i][1] * in[1] + sight[i][2] * in[2], 0.0, 1.0);
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(Color a, Color b, const Matrix& sight) {
  const auto p = Seen(a, sight), q = Seen(b, sight);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

TEST(PaletteTest, PlayColoursStayApartForRedGreenColourBlindness) {
  const Color play[] = {palette::PlayYellow, palette::PlayRed, palette::PlaySky,
                        palette::PlayViolet};
  const struct {
    const char* sight;
    const Matrix& matrix;
  } sights[] = {{"normal", kNormal}, {"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}};
  // 30 CIELAB units: colours a player tells apart at a glance, not only side by side.
  constexpr double kApart = 30;
  for (const auto& s : sights) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_GT(Difference(play[i], palette::Night, s.matrix), kApart) << s.sight << " " << i;
      for (int j = i + 1; j < 4; ++j)
        EXPECT_GT(Difference(play[i], play[j], s.matrix), kApart) << s.sight << " " << i << j;
    }
  }
}

}  // namespace
