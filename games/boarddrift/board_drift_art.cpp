/*
 * Computes pictures pixel by pixel from formulas instead of loading them. Each public function
 * builds a key from its arguments and gives Cached a recipe, which runs only the first time that
 * key is asked for. The recipe calls Paint, which asks a lambda for the colour at each pixel
 * centre. Soft edges come from Coverage, which turns a distance in pixels into alpha. Straight and
 * Turn differ only in how they map a pixel to a place on the road; both leave the colouring to
 * RoadAt, so their cross-sections match.
 */
#include "games/boarddrift/board_drift_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/math/mathf.h"

using namespace platform;

namespace games::boarddrift::sprites {
namespace {

constexpr Color kEdge = Color::Hex(0xF5F1E8);
constexpr Color kDash = Color::Hex(0xFFD24A);
constexpr Color kCurb = Color::Hex(0xE5484D);

// Distance is in pixels from an edge, negative inside: -0.5 or less gives 1, the edge itself 0.5,
// and 0.5 or more gives 0, a blend one pixel wide.
float Coverage(float distance) { return mathf::Clamp01(0.5f - distance); }

// The upper colour's own alpha counts once, in the blend weight, and an opaque base stays opaque.
// The dash at 0.85 therefore lets 15% of the asphalt through.
Color Over(Color below, Color above, float a) {
  return Color::Lerp(below, above.WithAlpha(1), a * above.a).WithAlpha(std::max(below.a, a));
}

// A picture of `w` x `h` pixels; `paint` gets pixel centres with y up from the bottom-left.
PictureRef Paint(const std::string& name, int w, int h, const std::function<Color(Vec2)>& paint) {
  auto pic = std::make_shared<Picture>(w, h, name);
  // Row 0 gets the largest y: with h 64 it is painted at y 63.5, and row 63 at 0.5.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic->SetPixel(x, y, paint({x + 0.5f, h - (y + 0.5f)}));
  return pic;
}

// Cached by a key built from the arguments.
PictureRef Cached(const std::string& key, const std::function<PictureRef()>& make) {
  static std::map<std::string, PictureRef> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // Entries are never dropped, so all callers with an equal key share one picture, and a change to
  // its pixels would show for all of them.
  return cache[key] = make();
}

// Alpha is left out because the painters that take a colour set the alpha themselves.
std::string Key(Color c) {
  return std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," +
         std::to_string(int(c.b * 255));
}

// The road's cross-section at `across` units from the centre line (road half-width `half`),
// `along` units along it: asphalt, curbs at the edges, a dashed centre line.
Color RoadAt(float across, float along, float half, Color asphalt, float ppu) {
  const float fromEdge = (half - std::fabs(across)) * ppu;  // pixels inside the edge
  // The same limit at which the final Coverage reaches 0, so nothing visible is cut off.
  if (fromEdge < -0.5f) return Color::Clear();
  // A little grain so the road does not look flat.
  const float grain = 0.03f * std::sin(across * 37.0f + along * 23.0f) * std::cos(along * 11.0f);
  Color c{asphalt.r + grain, asphalt.g + grain, asphalt.b + grain, 1};
  const float curb = 0.16f * ppu;
  if (fromEdge < curb) {
    // Blocks of 0.4 units alternate: along 0.5 falls in block 1 and is pale, 0.9 in block 2 and is
    // red.
    const bool red = int(std::floor(along / 0.4f)) % 2 == 0;
    c = Over(c, red ? kCurb : kEdge, mathf::Clamp01(curb - fromEdge + 0.5f));
  }
  // Adding 100 keeps fmod from returning a negative remainder for slightly negative positions.
  // Each unit is half dash, half gap: along 2.3 leaves 0.3 and is painted, 2.7 leaves 0.7 and is
  // not.
  const float dash = std::fmod(along + 100.0f, 1.0f);
  if (dash < 0.5f) c = Over(c, kDash.WithAlpha(0.85f), Coverage(std::fabs(across) * ppu - 1.5f));
  return c.WithAlpha(Coverage(-fromEdge));
}

}  // namespace

PictureRef Straight(float width, float length, Color asphalt) {
  return Cached("straight" + std::to_string(width) + std::to_string(length) + Key(asphalt), [=] {
    const int w = int(width * kPixelsPerUnit), h = int(length * kPixelsPerUnit);
    return Paint("BoardDriftStraight", w, h, [=](Vec2 p) {
      return RoadAt(p.x / kPixelsPerUnit - width / 2, p.y / kPixelsPerUnit, width / 2, asphalt,
                    kPixelsPerUnit);
    });
  });
}

PictureRef Turn(float width, float radius, Color asphalt) {
  return Cached("turn" + std::to_string(width) + std::to_string(radius) + Key(asphalt), [=] {
    const float side = radius + width / 2;
    const int n = int(side * kPixelsPerUnit);
    return Paint("BoardDriftTurn", n, n, [=](Vec2 p) {
      // Offsets from the turn's centre, with x mirrored. For width 2 and radius 3 the side is 4
      // units, so x 40, y 0 gives dx 3 and r 3, a point on the centre line.
      const float dx = side - p.x / kPixelsPerUnit, dy = p.y / kPixelsPerUnit;
      const float r = std::hypot(dx, dy);
      const float along = std::atan2(dy, dx) * radius;  // arc length on the centre line
      return RoadAt(r - radius, along, width / 2, asphalt, kPixelsPerUnit);
    });
  });
}

PictureRef Board(Color deck, Color stripe, int pattern) {
  return Cached("board" + Key(deck) + Key(stripe) + std::to_string(pattern), [=] {
    constexpr int w = 48, h = 96;
    return Paint("BoardDriftBoard", w, h, [=](Vec2 p) {
      // A long rounded deck, more pointed at the nose.
      const float u = (p.x - w / 2.0f) / (w / 2.0f), v = (p.y - h / 2.0f) / (h / 2.0f);
      // The half-width shrinks to 0.55 at the tip of the nose but only to 0.85 at the tail.
      const float taper = v > 0 ? 1 - 0.45f * v * v : 1 - 0.15f * v * v;
      // Roughly the distance to the outline in pixels, negative inside, so that it suits both the
      // rim and Coverage.
      const float d = (std::hypot(u / taper, v) - 0.96f) * 22;
      if (d > 1) return Color::Clear();
      Color c = deck;
      switch (pattern) {
        case 0:  // a stripe down the middle
          if (std::fabs(u) < 0.18f) c = stripe;
          break;
        case 1:  // bands across
          // Splits the length into eight bands of 12 pixels, starting with a stripe at the tail.
          if (int(std::floor((v + 1) * 4)) % 2 == 0) c = stripe;
          break;
        default:  // a nose flash
          if (v > 0.25f - 0.3f * std::fabs(u)) c = stripe;
          break;
      }
      const float rim = mathf::Clamp01(d + 3);
      c = Color::Lerp(c, Color::Hex(0x1A1433), 0.55f * rim);
      return c.WithAlpha(Coverage(d));
    });
  });
}

PictureRef SlingPost() {
  return Cached("post", [] {
    constexpr int n = 64;
    return Paint("BoardDriftPost", n, n, [](Vec2 p) {
      const float r = std::hypot(p.x - n / 2.0f, p.y - n / 2.0f);
      Color c = Color::Hex(0xFFFFFF);
      // The discs go from large to small, as each later test overrides the one before.
      if (r < 20) c = Color::Hex(0xFF7A45);
      if (r < 10) c = Color::Hex(0xFFE3B0);
      return c.WithAlpha(Coverage(r - 28));
    });
  });
}

PictureRef Chevrons(Color color) {
  return Cached("chevrons" + Key(color), [=] {
    constexpr int w = 64, h = 64;
    return Paint("BoardDriftChevrons", w, h, [=](Vec2 p) {
      // The slant lowers the value by at most 25.6, so adding 64 keeps it positive; wrapping at 32
      // repeats the shape twice in the height.
      const float y = std::fmod(p.y - std::fabs(p.x - w / 2.0f) * 0.8f + 64, 32.0f);
      const float inside = std::fabs(p.x - w / 2.0f) < 26 ? 1.0f : 0.0f;
      return color.WithAlpha(inside * Coverage(std::fabs(y - 10) - 6) * 0.8f);
    });
  });
}

PictureRef Water(float width, float length) {
  return Cached("water" + std::to_string(width) + std::to_string(length), [=] {
    const int w = int(width * kPixelsPerUnit), h = int(length * kPixelsPerUnit);
    return Paint("BoardDriftWater", w, h, [=](Vec2 p) {
      const float ripple = std::sin(p.y * 0.35f + std::sin(p.x * 0.12f) * 2.0f);
      Color c = Color::Lerp(Color::Hex(0x2E8BC0), Color::Hex(0x6CC4E8), ripple > 0.85f ? 0.6f : 0);
      // The outermost column on either side lies 0.5 from the edge and comes out clear; the next,
      // at 1.5, is solid.
      return c.WithAlpha(Coverage(-std::min(p.x, w - p.x) + 1));
    });
  });
}

PictureRef Digit(int digit) {
  // Segments a to g of each digit, as bits 0 to 6.
  static constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  // Clamped before the key is built, so 12 shares the picture of 9.
  const int d = std::clamp(digit, 0, 9);
  return Cached("digit" + std::to_string(d), [d] {
    constexpr int w = 40, h = 64;
    constexpr float t = 4;  // half the stroke
    // Each segment from one end to the other: a, b, c, d, e, f, g.
    const Vec2 ends[7][2] = {{{8, 56}, {32, 56}}, {{32, 56}, {32, 32}}, {{32, 32}, {32, 8}},
                             {{8, 8}, {32, 8}},   {{8, 32}, {8, 8}},    {{8, 56}, {8, 32}},
                             {{8, 32}, {32, 32}}};
    // Capturing the local `ends` by reference works because Paint makes all its calls before it
    // returns.
    return Paint("BoardDriftDigit", w, h, [&](Vec2 p) {
      float nearest = 1e9f;
      for (int s = 0; s < 7; ++s) {
        if (!(kSegments[d] >> s & 1)) continue;
        const Vec2 a = ends[s][0], b = ends[s][1];
        const Vec2 ab = b - a, ap = p - a;
        // The nearest point on the stroke, held between its ends, which is what rounds them. No
        // stroke has zero length, so the division is defined.
        const float u = mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y));
        nearest = std::min(nearest, std::hypot(ap.x - ab.x * u, ap.y - ab.y * u));
      }
      return Color::White().WithAlpha(Coverage(nearest - t));
    });
  });
}

PictureRef Bridge() {
  return Cached("bridge", [] {
    constexpr int w = 112, h = 64;
    return Paint("BoardDriftBridge", w, h, [](Vec2 p) {
      const float edge = std::min(p.x, w - p.x);
      // Tested first, so the plank lines do not run across the railings.
      if (edge < 8) return Color::Hex(0x8A5A3C);                 // railings
      if (int(p.y) % 16 < 2) return Color::Hex(0x6B4429, 0.9f);  // planks
      return Color::Hex(0xB07A4F, 0.92f);
    });
  });
}

PictureRef Girders() {
  return Cached("girders", [] {
    constexpr int w = 112, h = 64;
    return Paint("BoardDriftGirders", w, h, [](Vec2 p) {
      const float edge = std::min(p.x, w - p.x);
      const float band = std::fmod(p.y, 32.0f);
      // Posts win over beams where both would be painted. The pattern repeats every 32 pixels,
      // twice in the height.
      if (edge < 10 && band < 12) return Color::Hex(0x5A3A26);       // posts on the railings
      if (band > 3 && band < 9) return Color::Hex(0x6B4429, 0.85f);  // beams across
      return Color::Hex(0, 0);
    });
  });
}

}  // namespace games::boarddrift::sprites
