#include "games/arcade/hopdunk/hop_dunk_art.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/render/art.h"

using namespace platform;
using art::Coverage;

namespace games::hopdunk::sprites {
namespace {

constexpr Color kRim = Color::Hex(0xFF5722);
constexpr Color kRimDark = Color::Hex(0xBF360C);

// Distance to an elliptical ring around the picture's centre, roughly in pixels.
float RimRing(Vec2 p) {
  Vec2 c{kRimWidth / 2.0f, kRimHeight / 2.0f};
  Vec2 d{(p.x - c.x) / (kRimWidth / 2.0f - 4), (p.y - c.y) / (kRimHeight / 2.0f - 4)};
  return std::fabs(d.Length() - 1) * (kRimHeight / 2.0f - 4) - 3.5f;
}

PictureRef RimHalf(bool upper, const char* name) {
  return art::Shaded(kRimWidth, kRimHeight, name, {0.5f, 0.5f}, [upper](Vec2 p) {
    bool inHalf = upper ? p.y >= kRimHeight / 2.0f : p.y < kRimHeight / 2.0f;
    if (!inHalf) return Color::Clear();
    Color c = upper ? kRimDark : kRim;
    return c.WithAlpha(Coverage(RimRing(p)));
  });
}

}  // namespace

PictureRef Ball() {
  static PictureRef pic = art::Shaded(96, 96, "hopdunk_ball", {0.5f, 0.5f}, [](Vec2 p) {
    Vec2 c{48, 48};
    Vec2 d = p - c;
    float body = d.Length() - 46;
    // Seams: one across, one down, and two curves near the sides.
    float seam =
        std::min({std::fabs(d.y), std::fabs(d.x), std::fabs((d - Vec2{-70, 0}).Length() - 52),
                  std::fabs((d - Vec2{70, 0}).Length() - 52)});
    float shade = 1 - 0.35f * mathf::Clamp01((p - Vec2{32, 66}).Length() / 90);
    Color skin = Color::Hex(0xF57C00);
    Color c2 =
        seam < 2 ? Color::Hex(0x3E2723) : Color(skin.r * shade, skin.g * shade, skin.b * shade);
    return c2.WithAlpha(Coverage(body));
  });
  return pic;
}

PictureRef RimBack() {
  static PictureRef pic = RimHalf(true, "hopdunk_rim_back");
  return pic;
}

PictureRef RimFront() {
  static PictureRef pic = RimHalf(false, "hopdunk_rim_front");
  return pic;
}

PictureRef Net() {
  static PictureRef pic = art::Shaded(140, 70, "hopdunk_net", {0.5f, 1}, [](Vec2 p) {
    // A trapezoid from 140 pixels wide at the top to 90 at the bottom.
    float t = p.y / 70;  // 0 at the bottom, 1 at the top
    float half = 45 + 25 * t;
    float inside = std::fabs(p.x - 70) - half;
    if (inside > 0.5f) return Color::Clear();
    // Diamond mesh in the trapezoid's own slant.
    float u = (p.x - 70) / half * 4;
    float a = std::fabs(std::fmod(u + p.y / 12 + 100.5f, 1.0f) - 0.5f);
    float b = std::fabs(std::fmod(u - p.y / 12 + 100.5f, 1.0f) - 0.5f);
    float line = std::min(a, b) * 18;
    float alpha = Coverage(line - 1) * (0.55f + 0.35f * t);
    return Color(1, 1, 1, alpha * Coverage(inside));
  });
  return pic;
}

PictureRef SpikeBall() {
  static PictureRef pic = art::Shaded(128, 128, "hopdunk_spike_ball", {0.5f, 0.5f}, [](Vec2 p) {
    Vec2 d = p - Vec2{64, 64};
    float angle = std::atan2(d.y, d.x);
    // Ten spikes: the outline reaches out to 62 pixels at each tip, 40 between them.
    float wave = std::fabs(std::fmod(angle / (2 * mathf::Pi) * 10 + 100, 1.0f) - 0.5f) * 2;
    float edge = 40 + 22 * (1 - wave);
    float r = d.Length();
    if (r < 38) {
      float shade = 1 - 0.4f * mathf::Clamp01((p - Vec2{50, 80}).Length() / 70);
      return Color(0.45f * shade, 0.47f * shade, 0.52f * shade, 1.0f);
    }
    return Color::Hex(0xCFD8DC).WithAlpha(Coverage(r - edge));
  });
  return pic;
}

}  // namespace games::hopdunk::sprites
