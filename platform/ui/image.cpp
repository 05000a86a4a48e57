/*
 * Draws a picture or plain colour by the cheapest route that fits. Draw resolves the final colour,
 * lays the shadow down first, then chooses: a bordered picture is tried whole through DrawSized
 * and otherwise cut into nine by DrawSliced, a filled one becomes a fan, and the rest is one quad.
 * DrawSized works in whole screen pixels and returns false when it can't, leaving the caller to
 * stretch the ordinary texture. DrawShadow passes a generated picture through DrawSliced, so its
 * soft edge keeps its width at any size.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/art.h"
#include "platform/ui/ui_painter.h"

namespace platform {

void Image::SetNativeSize() {
  if (sprite) rectTransform().SetSize({float(sprite->width()), float(sprite->height())});
}

void Image::Draw(UiPainter& p) {
  Color c = p.Final(*this, color());
  // Returns before the shadow is drawn, so an image faded out completely leaves no shadow behind.
  if (c.a <= 0) return;
  Rect r = rectTransform().rect();
  SDL_Texture* tex = sprite ? p.context().TextureOf(*sprite) : nullptr;
  if (shadowColor.a > 0) DrawShadow(p, r);
  // A sliced image without a picture or without a border falls through to the plain quad at the
  // end.
  if (type == Type::Sliced && sprite && !sprite->border.empty()) {
    if (DrawSized(p, r, c, true)) return;
    return DrawSliced(p, r, *sprite, tex, c);
  }
  if (type == Type::Filled) {
    std::vector<Vec2> unit = FillPolygon(fillMethod, fillOrigin, fillAmount_, fillClockwise);
    std::vector<Vec2> local, uvs;
    for (Vec2 u : unit) {
      local.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
      // The polygon has y up but texture rows run down, so the bottom (y = 0) takes v = 1.
      uvs.push_back({u.x, 1 - u.y});
    }
    return p.Fan(local, uvs, tex, c);
  }
  if (preserveAspect && sprite) {
    float aspect = float(sprite->width()) / float(sprite->height());
    // A 200x100 picture in a 100x100 rectangle has aspect 2: w is min(100, 200) = 100 and h is 50,
    // centred with 25 free above and below.
    float w = std::min(r.width, r.height * aspect), h = w / aspect;
    r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
  }
  if (sprite && DrawSized(p, r, c, false)) return;
  p.Quad(r, {}, tex, c);
}

bool Image::DrawSized(UiPainter& p, Rect r, Color c, bool sliced) {
  ScreenRect s;
  if (!p.Upright(r, s)) return false;
  int x0 = int(std::lround(s.x)), y0 = int(std::lround(s.y));
  // The far edges are rounded, not the size, so rectangles that share an edge meet on the same
  // pixel. From 10.4 with width 5.2 the edges are 10 and 16, giving 6 pixels; rounding the width
  // alone would give 5.
  int w = int(std::lround(s.x + s.width)) - x0, h = int(std::lround(s.y + s.height)) - y0;
  PictureBorder border;
  if (sliced) {
    // The border as drawn, in screen pixels (shrunk together when the rectangle is small).
    const PictureBorder& b = sprite->border;
    // Screen pixels per picture pixel of border, taken from the horizontal scale and used for both
    // axes. The tiny minimums here and below prevent division by zero.
    float k = pixelsPerUnitMultiplier * s.width / std::max(r.width, 1e-6f);
    // Borders of 20 + 20 pixels in a width of 30 give a fit of 0.75, so each is drawn 15 wide.
    float fit = std::min({1.0f, w / std::max((b.left + b.right) * k, 1e-6f),
                          h / std::max((b.bottom + b.top) * k, 1e-6f)});
    auto px = [&](int v) { return int(std::lround(v * k * fit)); };
    border = {px(b.left), px(b.bottom), px(b.right), px(b.top)};
  }
  SDL_Texture* tex = p.context().SizedTextureOf(*sprite, {w, h, sliced ? &border : nullptr, c});
  if (!tex) return false;
  // The colour already went along with the texture request, so the quad itself carries only its
  // alpha.
  p.context().PixelQuad(tex, x0, y0, w, h, Color::White().WithAlpha(c.a));
  return true;
}

void Image::DrawShadow(UiPainter& p, Rect r) {
  // Sliced pictures are rounded rectangles of their border's radius; others are taken as round.
  float round = sprite && type == Type::Sliced ? sprite->border.left * pixelsPerUnitMultiplier
                                               : std::min(r.width, r.height) / 2;
  int radius = std::clamp(int(round), 1, 96);
  int blur = std::max(int(shadowBlur), 1);
  PictureRef shadow = art::SoftShadow(radius, blur);
  float grow = float(blur);
  // Grown by the blur on each side: a 100 wide image with a blur of 28 gets a 156 wide shadow.
  Rect s{r.x + shadowOffset.x - grow, r.y + shadowOffset.y - grow, r.width + 2 * grow,
         r.height + 2 * grow};
  // Under an opaque panel the middle of the shadow is hidden: skip the biggest area to draw.
  auto centre = sprite && type == Type::Sliced ? sprite->sliceCentreColor() : std::nullopt;
  // The centre is left out only if the panel's own centre is one opaque colour and the shift is
  // smaller than the corner radius; a larger shift could bring the gap into view. A shift of 12
  // passes with a radius of 20, not with 10.
  bool hidden = centre && centre->a * color().a >= 1 &&
                std::max(std::fabs(shadowOffset.x), std::fabs(shadowOffset.y)) < round;
  DrawSliced(p, s, *shadow, p.context().TextureOf(*shadow), p.Final(*this, shadowColor), hidden);
}

void Image::DrawSliced(UiPainter& p, Rect r, const Picture& pic, SDL_Texture* tex, Color c,
                       bool skipCentre) {
  const std::optional<Color> centre = pic.sliceCentreColor();
  const PictureBorder& b = pic.border;
  float pw = float(pic.width()), ph = float(pic.height());
  // Border sizes in local units, shrunk together when the rectangle is smaller than both.
  float left = b.left * pixelsPerUnitMultiplier, right = b.right * pixelsPerUnitMultiplier;
  float bottom = b.bottom * pixelsPerUnitMultiplier, top = b.top * pixelsPerUnitMultiplier;
  float sx = left + right > r.width ? r.width / (left + right) : 1;
  float sy = bottom + top > r.height ? r.height / (bottom + top) : 1;
  // One factor for both axes keeps the corners in proportion, even when only one axis is short of
  // room.
  float s = std::min(sx, sy);
  left *= s, right *= s, bottom *= s, top *= s;
  float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float us[4] = {0, b.left / pw, 1 - b.right / pw, 1};
  const float vs[4] = {1, 1 - b.bottom / ph, b.top / ph, 0};
  // Upright, each slice gets a texture of its own screen size (whole pixels, so they tile).
  ScreenRect whole;
  const bool upright = p.Upright(r, whole);
  int px[4], py[4];
  const int cx[4] = {0, b.left, pic.width() - b.right, pic.width()};
  const int cy[4] = {pic.height(), pic.height() - b.bottom, b.top, 0};  // rows run downwards
  if (upright) {
    // Slices meet on whole pixels, so that slices drawn without a texture of their own size
    // (stretched) leave no gap between them either.
    const Vec2 origin = p.ToScreen({0, 0});
    const float perUnitX = p.ToScreen({1, 0}).x - origin.x,
                perUnitY = p.ToScreen({0, 1}).y - origin.y;
    for (int k = 0; k < 4; ++k) {
      px[k] = int(std::lround(p.ToScreen({xs[k], 0}).x));
      py[k] = int(std::lround(p.ToScreen({0, ys[k]}).y));
      // The rounded pixels go back to local units, because the quads below take local coordinates.
      // With the origin at pixel 100 and 2 pixels per unit, pixel 131 becomes 15.5.
      xs[k] = (float(px[k]) - origin.x) / perUnitX;
      ys[k] = (float(py[k]) - origin.y) / perUnitY;
    }
  }
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      bool middle = i == 1 && j == 1;
      if (middle && skipCentre) continue;
      if (middle && centre) {  // a plain fill is far cheaper than stretching pixels
        p.Quad(part, {}, nullptr, c * *centre);
        continue;
      }
      if (upright) {
        // Crop rows count from the top, so row j of slices starts at cy[j + 1]. In a 64 high
        // picture with a bottom border of 16, the bottom slices start at row 48 and are 16 high.
        DrawContext::Sizing z{px[i + 1] - px[i], py[j + 1] - py[j], nullptr,          c, cx[i],
                              cy[j + 1],         cx[i + 1] - cx[i], cy[j] - cy[j + 1]};
        // A border side of 0 makes empty slices, which are skipped before a texture is requested
        // for them.
        if (z.width <= 0 || z.height <= 0 || z.cropWidth <= 0 || z.cropHeight <= 0) continue;
        if (SDL_Texture* sized = p.context().SizedTextureOf(pic, z)) {
          p.context().PixelQuad(sized, px[i], py[j], z.width, z.height,
                                Color::White().WithAlpha(c.a));
          continue;
        }
      }
      p.Quad(part, {us[i], vs[j], us[i + 1], vs[j + 1]}, tex, c);
    }
  }
}

}  // namespace platform
