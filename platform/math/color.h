/*
 * A plain value type whose operations return new colours and leave channels unclamped, so results
 * can leave 0..1.
 */
#pragma once
// RGBA colour with channels in 0..1.
#include <cstdint>

namespace platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // From 0xRRGGBB (opaque).
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Each byte is divided by 255: 0xFF8000 gives 1, about 0.502 and 0. Bits above the low 24 are
    // ignored.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is blended like the other channels, and t outside 0..1 extrapolates.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  // From hue, saturation and value, each 0..1 (hue 0 and 1 are red).
  static Color HSVToRGB(float h, float s, float v) {
    // Splits the hue circle into six sectors, with f the position inside one. Dropping the whole
    // part makes hue 1 equal hue 0. Hue 0.5 at full saturation and value gives sector 3, f = 0,
    // hence cyan (0, 1, 1).
    const float h6 = (h - float(int(h))) * 6;
    const int sector = int(h6) % 6;
    const float f = h6 - float(int(h6));
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
      case 0:
        return {v, t, p};
      case 1:
        return {q, v, p};
      case 2:
        return {p, v, t};
      case 3:
        return {p, q, v};
      case 4:
        return {t, p, v};
      default:
        return {v, p, q};
    }
  }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace platform
