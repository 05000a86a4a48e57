#include "platform/ui/image.h"

#include <algorithm>
#include <vector>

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
  if (type == Type::Sliced && sprite && !sprite->border.empty()) return DrawSliced(p, r, tex, c);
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

void Image::DrawSliced(UiPainter& p, Rect r, SDL_Texture* tex, Color c) {
  const PictureBorder& b = sprite->border;
  float pw = float(sprite->width()), ph = float(sprite->height());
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
