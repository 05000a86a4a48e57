#include "games/arcade/balljump/ball_jump_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/math/mathf.h"

using namespace platform;

namespace games::balljump::sprites {
namespace {

// Coverage of a signed distance (pixels, < 0 inside) with a one-pixel soft edge.
float Coverage(float distance) { return mathf::Clamp01(0.5f - distance); }

// A picture of `w` x `h` pixels; `paint` gets pixel centres with y up from the bottom-left.
PictureRef Paint(int w, int h, Vec2 pivot, const std::function<Color(Vec2)>& paint) {
  auto pic = std::make_shared<Picture>(w, h, "BallJump");
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic->SetPixel(x, y, paint({x + 0.5f, h - (y + 0.5f)}));
  pic->pivot = pivot;
  return pic;
}

}  // namespace

PictureRef WallSegment() {
  static PictureRef pic = Paint(64, 256, {0.5f, 0}, [](Vec2 p) {
    constexpr float kGap = 4, kRadius = 14;
    // Rounded box between the gaps at both ends.
    Vec2 c{32, 128};
    Vec2 half{32, 128 - kGap};
    float qx = std::fabs(p.x - c.x) - half.x + kRadius,
          qy = std::fabs(p.y - c.y) - half.y + kRadius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float d = outside + std::min(std::max(qx, qy), 0.0f) - kRadius;
    // A faint band down the middle gives the bar some depth once tinted.
    float shade = 0.88f + 0.12f * (1 - std::fabs(p.x - c.x) / 32);
    return Color(shade, shade, shade, Coverage(d));
  });
  return pic;
}

PictureRef Ball() {
  static PictureRef pic = Paint(128, 128, {0.5f, 0.5f}, [](Vec2 p) {
    Vec2 c{64, 64};
    float d = (p - c).Length() - 62;
    // Light from the upper left.
    Vec2 light{44, 86};
    float shade = 1 - 0.3f * mathf::Clamp01((p - light).Length() / 100);
    float highlight = mathf::Clamp01(1 - (p - Vec2{46, 88}).Length() / 16);
    float v = std::min(1.0f, shade + highlight);
    return Color(v, v, v, Coverage(d));
  });
  return pic;
}

PictureRef Spike() {
  static PictureRef pic = Paint(64, 64, {0.5f, 0}, [](Vec2 p) {
    // Distance to the triangle (0,0)-(64,0)-(32,64), approximated by its three edges.
    float left = (64 * p.x - 32 * p.y) / std::hypot(64.0f, 32.0f);
    float right = (64 * (64 - p.x) - 32 * p.y) / std::hypot(64.0f, 32.0f);
    float d = -std::min({left, right, p.y});
    float shade = 0.75f + 0.25f * mathf::Clamp01(p.x / 32);  // lit side, shaded side
    if (p.x > 32) shade = 0.7f;
    return Color(shade, shade, shade, Coverage(d));
  });
  return pic;
}

}  // namespace games::balljump::sprites
