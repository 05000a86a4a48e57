/*
 * Paints the game's sprites pixel by pixel, each kept in a function-local static so that the
 * drawing runs on the first call and later calls share the result. The spaceman, block and mine
 * are stacks of shapes: a signed distance goes through Coverage to become opacity, and each shape
 * is blended over the ones before it, so the order of the blends is the stacking order. The star
 * field works out its opacities beforehand and its shader just looks them up.
 */
#include "games/arcade/gravityspace/gravity_space_art.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/render/art.h"
#include "platform/util/seeded_random.h"

using namespace platform;
using art::Coverage;

namespace games::gravityspace::sprites {
namespace {

// Distance to a rounded box of half-size `half` and corner `r` around `c`.
float Box(Vec2 p, Vec2 c, Vec2 half, float r) {
  // Negative inside, zero on the edge, positive outside. For half {9, 20} and r 5, the centre
  // gives qx = -4 and qy = -15, so the result is 0 - 4 - 5 = -9: nine pixels in from the nearest
  // side.
  float qx = std::fabs(p.x - c.x) - half.x + r, qy = std::fabs(p.y - c.y) - half.y + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

PictureRef Spaceman() {
  static PictureRef pic = art::Shaded(64, 96, "gravityspace_spaceman", {0.5f, 0.5f}, [](Vec2 p) {
    Color out = Color::Clear();
    out =
        art::Blend(out, Color::Hex(0x90A4AE), Coverage(Box(p, {14, 50}, {9, 20}, 5)));  // backpack
    for (float x : {24.0f, 40.0f})                                                      // legs
      out = art::Blend(out, Color::Hex(0xECEFF1), Coverage(Box(p, {x, 16}, {7, 14}, 5)));
    out = art::Blend(out, Color::Hex(0xFAFAFA), Coverage(Box(p, {32, 44}, {16, 18}, 8)));  // body
    out = art::Blend(out, Color::Hex(0xFF7043), Coverage(Box(p, {32, 40}, {6, 4}, 2)));    // badge
    out = art::Blend(out, Color::Hex(0xFAFAFA),
                     Coverage((p - Vec2{32, 74}).Length() - 17));  // helmet
    float visor = Box(p, {35, 75}, {11, 8}, 7);
    // 1 at the highlight's centre, fading to 0 ten pixels away. Added mostly to blue, which the
    // gold lacks, it turns the gold towards white there.
    float shine = mathf::Clamp01(1 - (p - Vec2{30, 79}).Length() / 10);
    Color gold = Color::Hex(0xFFB300);
    out = art::Blend(out, Color(gold.r + shine * 0.4f, gold.g + shine * 0.3f, gold.b + shine, 1),
                     Coverage(visor));
    return out;
  });
  return pic;
}

PictureRef SpikedBlock() {
  static PictureRef pic = art::Shaded(64, 128, "gravityspace_block", {0.5f, 0.5f}, [](Vec2 p) {
    Color out = Color::Clear();
    // Spikes along the top 28 pixels, four to the block.
    float local = std::fmod(p.x, 16.0f) - 8;
    // Negative inside a spike, as the larger of two limits: the slanted sides and the base at y =
    // 100. At y = 114 the sides allow |local| < 4, at the base the full 8, and at y = 128 nothing.
    // The value climbs 3.5 per pixel sideways, so it is scaled by 0.4 below to soften the edge.
    float spike = std::max(std::fabs(local) * 28 / 8 - (128 - p.y), 100 - p.y);
    out = art::Blend(out, Color::Hex(0xCFD8DC), Coverage(spike * 0.4f));
    float shade = 0.75f + 0.25f * (p.x / 64);
    Color steel = Color::Hex(0x546E7A);
    out = art::Blend(out, Color(steel.r * shade, steel.g * shade, steel.b * shade, 1),
                     Coverage(Box(p, {32, 50}, {31, 50}, 6)));
    // Warning stripes across the middle.
    bool stripe = p.y > 40 && p.y < 60 && int(std::floor((p.x + p.y) / 10)) % 2 == 0;
    if (stripe)
      out = art::Blend(out, Color::Hex(0xFFC83D), Coverage(Box(p, {32, 50}, {28, 46}, 4)));
    return out;
  });
  return pic;
}

PictureRef Mine() {
  static PictureRef pic = art::Shaded(128, 128, "gravityspace_mine", {0.5f, 0.5f}, [](Vec2 p) {
    Vec2 d = p - Vec2{64, 64};
    float r = d.Length();
    // Eight waves round the circle: 1 in the valleys, 0 at the spike tips. Adding 100 keeps fmod's
    // argument positive for the negative half of atan2's range. The squared term narrows the
    // spikes: the outline is at 38 in a valley, 44 half way and 62 at a tip, just inside the
    // picture's half-width of 64.
    float wave =
        std::fabs(std::fmod(std::atan2(d.y, d.x) / (2 * mathf::Pi) * 8 + 100, 1.0f) - 0.5f) * 2;
    Color out = Color::Hex(0xB0BEC5).WithAlpha(Coverage(r - (38 + 24 * (1 - wave) * (1 - wave))));
    float shade = 1 - 0.45f * mathf::Clamp01((p - Vec2{48, 82}).Length() / 70);
    Color red = Color::Hex(0xE53935);
    // The disc's radius of 40 exceeds the valleys' 38, so it hides the feet of the spikes.
    out = art::Blend(out, Color(red.r * shade, red.g * shade, red.b * shade, 1), Coverage(r - 40));
    out = art::Blend(out, Color::Hex(0xFFF59D), Coverage((p - Vec2{64, 64}).Length() - 9));
    return out;
  });
  return pic;
}

PictureRef StarField() {
  static PictureRef pic = [] {
    struct Dot {
      Vec2 at;
      float radius, brightness;
    };
    std::vector<Dot> dots;
    // A fixed seed gives the same sky on each run; changing the order of the draws below
    // rearranges the stars.
    SeededRandom draw(2024);
    for (int i = 0; i < 70; ++i)
      dots.push_back({{draw.Range(0.0f, 256.0f), draw.Range(0.0f, 256.0f)},
                      draw.Range(0.6f, 2.2f),
                      draw.Range(0.4f, 1.0f)});
    // Each dot covers only the pixels within half a pixel of its disc: shade those, not the
    // whole field for every dot.
    constexpr int kSize = 256;
    std::vector<float> alpha(kSize * kSize, 0.0f);
    auto centre = [](int x, int y) { return Vec2{x + 0.5f, kSize - (y + 0.5f)}; };
    for (const Dot& d : dots) {
      const float reach = d.radius + 1;
      const int x0 = std::max(0, int(std::floor(d.at.x - reach)));
      const int x1 = std::min(kSize - 1, int(std::ceil(d.at.x + reach)));
      // Rows count down from the top while d.at.y counts up, hence the flip: a dot at y = 200 with
      // radius 1 spans rows 54 to 58. The clamps keep dots near the border inside the array.
      const int y0 = std::max(0, int(std::floor(kSize - d.at.y - reach)));
      const int y1 = std::min(kSize - 1, int(std::ceil(kSize - d.at.y + reach)));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          float& a = alpha[size_t(y * kSize + x)];
          // Where dots overlap the stronger opacity wins, so the sum can't exceed full brightness.
          a = std::max(a, Coverage((centre(x, y) - d.at).Length() - d.radius) * d.brightness);
        }
    }
    return art::Shaded(kSize, kSize, "gravityspace_stars", {0.5f, 0.5f}, [alpha](Vec2 p) {
      // The inverse of centre(): a sample at y = 255.5 reads row 0, one at 0.5 reads row 255.
      const int x = int(p.x), y = int(kSize - p.y);
      return Color(1, 1, 1, alpha[size_t(y * kSize + x)]);
    });
  }();
  return pic;
}

}  // namespace games::gravityspace::sprites
