/*
 * Draws the pictures from shader functions that turn a point into a colour. Each public function
 * hands its shader to Paint, which wraps it in a Picture and averages 16 samples per pixel once
 * the pixels are needed. The finished references stay in function-local statics, so calls with the
 * same arguments share one picture. Because painting can happen after the function has returned,
 * shaders hold their values by copy or use constants and statics.
 */
#include "games/arcade/dadivuzer/dadivu_zer_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "platform/math/mathf.h"

using namespace platform;

namespace games::dadivuzer::sprites {

namespace {

// 4 x 4 samples per pixel smooth every edge.
constexpr int kSamples = 4;

using Shader = std::function<Color(float x, float y)>;  // pixel coordinates, y down

// Fills a picture from a shader that returns a clear colour outside the shape, when the pixels
// are first needed.
PictureRef Paint(int width, int height, const std::string& name, const Shader& shade) {
  // Copies the shader into the callback, as the caller's function object may be gone by the time
  // the pixels are painted.
  return std::make_shared<Picture>(width, height, name, [shade](Picture& pic) {
    for (int py = 0; py < pic.height(); ++py)
      for (int px = 0; px < pic.width(); ++px) {
        float r = 0, g = 0, b = 0, a = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            // Samples sit at the centres of a 4 x 4 grid: for pixel 0 at 0.125, 0.375, 0.625 and
            // 0.875, so none falls on a pixel border.
            Color c = shade(float(px) + (float(sx) + 0.5f) / kSamples,
                            float(py) + (float(sy) + 0.5f) / kSamples);
            // Premultiplied sums keep the edges free of dark fringes.
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
            a += c.a;
          }
        // No sample hit the shape, so the division below would be by zero.
        if (a <= 0) continue;
        // Colour is divided by the summed alpha but coverage by all 16 samples: with 8 opaque
        // samples the pixel keeps its full colour and gets alpha 0.5.
        pic.SetPixel(px, py, {r / a, g / a, b / a, a / (kSamples * kSamples)});
      }
  });
}

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

constexpr Color kSteelLight = Color::Hex(0xE8EEF5);
constexpr Color kSteelDark = Color::Hex(0x9AA7B8);
constexpr Color kEdge = Color::Hex(0x3A4255);
constexpr Color kGuard = Color::Hex(0xF2B53A);
constexpr Color kHandle = Color::Hex(0x9C3B2E);
constexpr Color kHandleWrap = Color::Hex(0x5E1F19);

// Rows of the knife picture (from the top).
constexpr float kTipEnd = 34, kBladeEnd = 116, kGuardEnd = 128, kHandleEnd = 190;

// The bands are tested from the top down, and each relies on the ones above having returned.
// Working with dx, the distance from the middle column, keeps the outline symmetrical.
Color KnifePixel(float x, float y) {
  const float mid = kKnifeWidth / 2.0f;
  float dx = std::abs(x - mid);
  if (y < kBladeEnd) {
    // The blade narrows to a point over its first rows.
    float half = y < kTipEnd ? 13 * (y / kTipEnd) : 13;
    if (dx > half) return Color::Clear();
    // Above about y = 5.2 half is under 2, so the full width passes this test and the very point
    // is solid edge colour.
    if (dx > half - 2) return kEdge;
    return x < mid ? kSteelLight : kSteelDark;
  }
  if (y < kGuardEnd) {
    if (dx > 19) return Color::Clear();
    return (y < kBladeEnd + 2 || y > kGuardEnd - 2 || dx > 17) ? Shade(kGuard, 0.6f) : kGuard;
  }
  float half = 9;
  float end = kHandleEnd - half;
  // At y = 186, five rows below end, half is sqrt(81 - 25), about 7.5. The clamp keeps the root's
  // argument from going negative.
  if (y > end) half = std::sqrt(std::max(0.0f, 81 - (y - end) * (y - end)));  // rounded end
  if (dx > half) return Color::Clear();
  if (dx > half - 2) return kHandleWrap;
  bool wrap = std::fmod(y - kGuardEnd, 12.0f) < 3;
  return wrap ? kHandleWrap : (x < mid ? Shade(kHandle, 1.15f) : kHandle);
}

}  // namespace

PictureRef Knife() {
  static PictureRef pic = Paint(kKnifeWidth, kKnifeHeight, "dadivuzer_knife", KnifePixel);
  return pic;
}

PictureRef Wheel(WheelPattern pattern, Color light, Color dark, int diameter) {
  using Key = std::tuple<int, uint32_t, uint32_t, int>;
  static std::map<Key, PictureRef> cache;
  auto pack = [](Color c) {
    return (uint32_t(c.r * 255) << 16) | (uint32_t(c.g * 255) << 8) | uint32_t(c.b * 255);
  };
  // Colours enter the key as 8-bit red, green and blue. Alpha is not part of it, so two colours
  // that differ only there share a picture.
  Key key{int(pattern), pack(light), pack(dark), diameter};
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  const float radius = float(diameter) / 2;
  const float rim = radius * 0.1f;
  auto shade = [=](float x, float y) -> Color {
    float dx = x - radius, dy = y - radius;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d > radius) return Color::Clear();
    if (d > radius - rim) return Shade(dark, 0.55f);
    float u = d / (radius - rim);  // 0 at the hub, 1 at the rim
    if (u < 0.14f) return Shade(dark, 0.7f);
    Color c = light;
    switch (pattern) {
      case WheelPattern::Rings:
        // A dark line opens each sixth of the radius; the innermost one is hidden under the hub.
        c = std::fmod(u * 6, 1.0f) < 0.18f ? dark : light;
        break;
      case WheelPattern::Segments: {
        // Adding Pi moves the angle to 0 to 2 Pi, so the cast cuts eight equal sectors. Without
        // it, truncation towards zero would merge the two sectors on either side of angle 0.
        float angle = std::atan2(dy, dx) + mathf::Pi;
        c = int(angle / (mathf::Pi / 4)) % 2 == 0 ? light : dark;
        break;
      }
      case WheelPattern::Target:
        c = int(u * 4) % 2 == 0 ? light : dark;
        break;
    }
    // Light from the top left gives the face some depth.
    float lit = 1.08f - 0.16f * ((dx - dy) / radius + 1) / 2;
    return Shade(c, lit);
  };
  PictureRef pic = Paint(diameter, diameter, "dadivuzer_wheel", shade);
  cache[key] = pic;
  return pic;
}

PictureRef Stud(int diameter) {
  static std::map<int, PictureRef> cache;
  if (auto it = cache.find(diameter); it != cache.end()) return it->second;
  const float radius = float(diameter) / 2;
  auto shade = [=](float x, float y) -> Color {
    float dx = x - radius, dy = y - radius;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d > radius) return Color::Clear();
    if (d > radius * 0.8f) return Color::Hex(0x2E3340);
    // The highlight's centre lies up and to the left: for a diameter of 40 it is at (14, 14) with
    // a radius of 4.4.
    float hx = dx + radius * 0.3f, hy = dy + radius * 0.3f;
    if (std::sqrt(hx * hx + hy * hy) < radius * 0.22f) return Color::Hex(0xF4F6FA);
    return Color::Hex(0x8C96A8);
  };
  PictureRef pic = Paint(diameter, diameter, "dadivuzer_stud", shade);
  cache[diameter] = pic;
  return pic;
}

PictureRef PlusTen() {
  // Glyphs of 3 x 5 cells; '#' is filled.
  static const char* kGlyphs[3][5] = {{"...", ".#.", "###", ".#.", "..."},
                                      {".#.", "##.", ".#.", ".#.", "###"},
                                      {"###", "#.#", "#.#", "#.#", "###"}};
  constexpr int kCell = 10, kOutline = 4, kGap = 1;
  constexpr int kWidth = (3 * 3 + 2 * kGap) * kCell + 2 * kOutline;
  constexpr int kHeight = 5 * kCell + 2 * kOutline;
  auto filled = [](int cx, int cy) {
    if (cy < 0 || cy >= 5) return false;
    // Each glyph takes four columns, the last one a gap: cx = 5 gives glyph 1, column 1. A
    // negative cx must be turned away before the table is indexed.
    int glyph = cx / (3 + kGap), col = cx % (3 + kGap);
    if (cx < 0 || glyph > 2 || col >= 3) return false;
    return kGlyphs[glyph][cy][col] == '#';
  };
  auto shade = [=](float x, float y) -> Color {
    float gx = x - kOutline, gy = y - kOutline;
    // Floor, not a plain cast, because in the left margin gx = -3 must give cell -1 rather than 0.
    int cx = int(std::floor(gx / kCell)), cy = int(std::floor(gy / kCell));
    if (gx >= 0 && gy >= 0 && filled(cx, cy)) return Color::Hex(0xFFE45C);
    // The outline: any filled cell within kOutline pixels.
    for (int ny = cy - 1; ny <= cy + 1; ++ny)
      for (int nx = cx - 1; nx <= cx + 1; ++nx) {
        if (!filled(nx, ny)) continue;
        // Clamping gives the cell's point nearest to the sample. Looking one cell around is enough
        // only while kOutline stays no larger than kCell.
        float ex = std::clamp(gx, float(nx * kCell), float((nx + 1) * kCell));
        float ey = std::clamp(gy, float(ny * kCell), float((ny + 1) * kCell));
        if (std::hypot(gx - ex, gy - ey) <= kOutline) return Color::Hex(0x3B1E08);
      }
    return Color::Clear();
  };
  static PictureRef pic = Paint(kWidth, kHeight, "dadivuzer_plus_ten", shade);
  return pic;
}

}  // namespace games::dadivuzer::sprites
