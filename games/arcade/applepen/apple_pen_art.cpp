/*
 * Draws the sprites pixel by pixel from signed distances: negative inside a shape, zero on its
 * outline, positive outside. Coverage turns a distance into an opacity and art::Blend lays each
 * shape over the earlier ones, so the order of the calls decides what hides what. Points are in
 * pixels with y pointing up. Each public function keeps its picture in a static, so it is drawn on
 * the first call and shared afterwards.
 */
#include "games/arcade/applepen/apple_pen_art.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/render/art.h"

using namespace platform;
using art::Coverage;

namespace games::applepen::sprites {
namespace {

constexpr int kFruit = 256;

// Distance from p to an ellipse of half-axes (rx, ry) around c, roughly in pixels.
float Ellipse(Vec2 p, Vec2 c, float rx, float ry) {
  // Scales the ellipse to a unit circle and back by the smaller half-axis. The outline is exact,
  // but distances along the longer axis come out short: with half-axes 86 and 92, a point 10 above
  // the top gives about 9.3.
  Vec2 d{(p.x - c.x) / rx, (p.y - c.y) / ry};
  return (d.Length() - 1) * std::min(rx, ry);
}

// Lit from the upper left: 1 at the light, darker away from it.
float Light(Vec2 p, Vec2 light, float reach) {
  // Falls from 1 to 0.65 at the full reach and stays there beyond it.
  return 1 - 0.35f * mathf::Clamp01((p - light).Length() / reach);
}

Color Scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The apple's outline: two lobes at the top, round at the bottom.
float AppleBody(Vec2 p) {
  float left = Ellipse(p, {104, 118}, 86, 92), right = Ellipse(p, {152, 118}, 86, 92);
  // The smaller of two distances is the union of the shapes; together the lobes span x from 18 to
  // 238.
  return std::min(left, right);
}

float Leaf(Vec2 p) {
  // An ellipse tilted by 35 degrees beside the stem.
  Vec2 c{160, 222};
  float a = 35 * mathf::Deg2Rad;
  Vec2 d = p - c;
  // Turns the point back by 35 degrees, so the tilted leaf can be tested as an upright ellipse
  // around the origin.
  Vec2 r{d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a)};
  return Ellipse(r, {}, 30, 12);
}

float Stem(Vec2 p) {
  // The larger of two distances is the intersection: a band 12 wide and one from y 192 to 236. The
  // centre line leans 0.2 pixels per pixel of height, reaching x 135.2 at the top.
  return std::max(std::fabs(p.x - 128 - (p.y - 200) * 0.2f) - 6, std::fabs(p.y - 214) - 22);
}

Color ApplePixel(Vec2 p, bool cut) {
  Color out = Color::Clear();
  // Stem and leaf go first so that the body covers their lower ends.
  out = art::Blend(out, Color::Hex(0x6B3E1E), Coverage(Stem(p)));
  out = art::Blend(out, Color::Hex(0x4CAF50), Coverage(Leaf(p)));
  float body = AppleBody(p);
  Color skin = Scale(Color::Hex(0xE53935), Light(p, {80, 170}, 220));
  out = art::Blend(out, skin, Coverage(body));
  if (cut) {
    // The cut face: pale flesh inside a rim of skin, with two pips.
    float flesh = body + 14;
    // Adding 14 to the distance shrinks the outline, which leaves a rim of skin 14 pixels wide at
    // the sides.
    out = art::Blend(out, Color::Hex(0xFFF3C4), Coverage(flesh));
    out = art::Blend(out, Color::Hex(0xF5E0A0), Coverage(Ellipse(p, {128, 112}, 40, 58)) * 0.6f);
    for (float x : {114.0f, 142.0f})
      out = art::Blend(out, Color::Hex(0x4E2A12), Coverage(Ellipse(p, {x, 108}, 8, 14)));
  } else {
    out = art::Blend(out, Color(1, 1, 1, 0.55f), Coverage(Ellipse(p, {78, 158}, 18, 30)));
  }
  return out;
}

float PineappleBody(Vec2 p) { return Ellipse(p, {128, 100}, 80, 96); }

float Crown(Vec2 p) {
  float best = 1e9f;
  for (int i = -2; i <= 2; ++i) {
    // Leaves fan out from the top of the fruit.
    float a = float(i) * 22 * mathf::Deg2Rad;
    Vec2 d = p - Vec2{128, 190};
    // Turns the point into the leaf's own frame, where the leaf stands upright; i = 2 is the leaf
    // leaning 44 degrees to the right.
    Vec2 r{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    float len = i == 0 ? 56.0f : 44.0f;
    // Each leaf starts 2 below the pivot, inside the fruit. The middle one ends 66 above it, at
    // 190 + 66 = 256, exactly the picture's top, so a longer leaf would be clipped.
    best = std::min(best, Ellipse(r, {0, len / 2 + 4}, 12, len / 2 + 6));
  }
  return best;
}

Color PineapplePixel(Vec2 p, bool cut) {
  Color out = Color::Clear();
  out = art::Blend(out, Scale(Color::Hex(0x2E7D32), 0.9f + 0.1f * (p.y - 190) / 60),
                   Coverage(Crown(p)));
  float body = PineappleBody(p);
  float light = Light(p, {90, 150}, 220);
  if (cut) {
    out = art::Blend(out, Scale(Color::Hex(0xC77800), light), Coverage(body));
    out = art::Blend(out, Color::Hex(0xFFE066), Coverage(body + 12));
    out = art::Blend(out, Color::Hex(0xFFF3B0), Coverage(Ellipse(p, {128, 100}, 22, 26)));
    return out;
  }
  // Criss-cross diamonds of skin with a dark seam between them.
  float u = (p.x + p.y) / 36, v = (p.x - p.y) / 36;
  // Distance to the nearest grid line, from 0 to 0.5. Lines repeat every 36 in x + y and x - y,
  // and the 0.08 limit below makes a seam about 4 pixels wide.
  float seam = std::min(std::fabs(u - std::round(u)), std::fabs(v - std::round(v)));
  Color skin = seam < 0.08f ? Color::Hex(0x9A5B00) : Color::Hex(0xF9A825);
  out = art::Blend(out, Scale(skin, light), Coverage(body));
  out = art::Blend(out, Color(1, 1, 1, 0.35f), Coverage(Ellipse(p, {90, 140}, 14, 26)));
  return out;
}

}  // namespace

PictureRef Apple() {
  static PictureRef pic = art::Shaded(kFruit, kFruit, "apple", {0.5f, 0.5f},
                                      [](Vec2 p) { return ApplePixel(p, false); });
  return pic;
}

PictureRef Pineapple() {
  static PictureRef pic = art::Shaded(kFruit, kFruit, "pineapple", {0.5f, 0.5f},
                                      [](Vec2 p) { return PineapplePixel(p, false); });
  return pic;
}

// The names are lookup keys that ApplePen_Fruit::Hit passes, so their spelling must match there.
PictureRef Resource(const std::string& name) {
  if (name == "dead_apple") {
    static PictureRef pic =
        art::Shaded(kFruit, kFruit, name, {0.5f, 0.5f}, [](Vec2 p) { return ApplePixel(p, true); });
    return pic;
  }
  if (name == "pinaaple_dead") {
    static PictureRef pic = art::Shaded(kFruit, kFruit, name, {0.5f, 0.5f},
                                        [](Vec2 p) { return PineapplePixel(p, true); });
    return pic;
  }
  return nullptr;
}

PictureRef Pen() {
  static PictureRef pic = art::Shaded(24, 140, "pen", {0.5f, 0.5f}, [](Vec2 p) {
    // Half the width is 10 up to y 112, 5 at y 126 and 0 at y 140.
    const float half = 10 - std::max(0.0f, p.y - 112) * 10 / 28;  // the nib narrows to a point
    float d = std::max(std::fabs(p.x - 12) - half, std::max(2 - p.y, p.y - 138));
    Color c = p.y > 112   ? Color::Hex(0xFFC83D)
              : p.y > 100 ? Color::Hex(0xF5F5F5)
              : p.y < 18  ? Color::Hex(0x1E3A8A)
                          : Color::Hex(0x2563EB);
    float shade = 0.8f + 0.2f * (1 - std::fabs(p.x - 9) / 12);
    return Color(c.r * shade, c.g * shade, c.b * shade, Coverage(d));
  });
  return pic;
}

PictureRef HazardTape() {
  static PictureRef pic = art::Shaded(64, 32, "hazard_tape", {0.5f, 0.5f}, [](Vec2 p) {
    // Stripes repeat every 32 pixels in x + y. The tile's 64 and 32 are multiples of that, so
    // neighbouring tiles join without a break.
    bool dark = int(std::floor((p.x + p.y) / 16)) % 2 == 0;
    return dark ? Color::Hex(0x212121) : Color::Hex(0xFFC83D);
  });
  return pic;
}

}  // namespace games::applepen::sprites
