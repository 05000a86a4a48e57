#include "platform/ui/image.h"

#include <algorithm>
#include <vector>

#include "platform/render/art.h"
#include "platform/ui/ui_painter.h"

namespace platform {

void Image::SetNativeSize() {
  if (sprite) rectTransform().SetSize({float(sprite->width()), float(sprite->height())});
}

void Image::Draw(UiPainter& p) {
  Color c = p.Final(*this, color());
  if (c.a <= 0) return;
  Rect r = rectTransform().rect();
  SDL_Texture* tex = sprite ? p.context().TextureOf(*sprite) : nullptr;
  if (shadowColor.a > 0) DrawShadow(p, r);
  if (type == Type::Sliced && sprite && !sprite->border.empty())
    return DrawSliced(p, r, *sprite, tex, c);
  if (type == Type::Filled) {
    std::vector<Vec2> unit = FillPolygon(fillMethod, fillOrigin, fillAmount_, fillClockwise);
    std::vector<Vec2> local, uvs;
    for (Vec2 u : unit) {
      local.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
      uvs.push_back({u.x, 1 - u.y});
    }
    return p.Fan(local, uvs, tex, c);
  }
  if (preserveAspect && sprite) {
    float aspect = float(sprite->width()) / float(sprite->height());
    float w = std::min(r.width, r.height * aspect), h = w / aspect;
    r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
  }
  p.Quad(r, {}, tex, c);
}

void Image::DrawShadow(UiPainter& p, Rect r) {
  // Sliced pictures are rounded rectangles of their border's radius; others are taken as round.
  float round = sprite && type == Type::Sliced ? sprite->border.left * pixelsPerUnitMultiplier
                                               : std::min(r.width, r.height) / 2;
  int radius = std::clamp(int(round), 1, 96);
  int blur = std::max(int(shadowBlur), 1);
  PictureRef shadow = art::SoftShadow(radius, blur);
  float grow = float(blur);
  Rect s{r.x + shadowOffset.x - grow, r.y + shadowOffset.y - grow, r.width + 2 * grow,
         r.height + 2 * grow};
  DrawSliced(p, s, *shadow, p.context().TextureOf(*shadow), p.Final(*this, shadowColor));
}

void Image::DrawSliced(UiPainter& p, Rect r, const Picture& pic, SDL_Texture* tex, Color c) {
  const PictureBorder& b = pic.border;
  float pw = float(pic.width()), ph = float(pic.height());
  // Border sizes in local units, shrunk together when the rectangle is smaller than both.
  float left = b.left * pixelsPerUnitMultiplier, right = b.right * pixelsPerUnitMultiplier;
  float bottom = b.bottom * pixelsPerUnitMultiplier, top = b.top * pixelsPerUnitMultiplier;
  float sx = left + right > r.width ? r.width / (left + right) : 1;
  float sy = bottom + top > r.height ? r.height / (bottom + top) : 1;
  float s = std::min(sx, sy);
  left *= s, right *= s, bottom *= s, top *= s;
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float us[4] = {0, b.left / pw, 1 - b.right / pw, 1};
  const float vs[4] = {1, 1 - b.bottom / ph, b.top / ph, 0};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      p.Quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
             {us[i], vs[j], us[i + 1], vs[j + 1]}, tex, c);
}

}  // namespace platform
