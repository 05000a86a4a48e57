/*
 * Walks a canvas and draws its graphics, turning their local shapes into screen geometry. For each
 * visible graphic, DrawTree stores the alpha and has Begin store the transform; the graphic's Draw
 * then calls back into Final, Quad or Fan, which read that state. These helpers therefore depend
 * on the graphic currently being drawn.
 */
#include "platform/ui/ui_painter.h"

#include <cmath>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform {

void UiPainter::DrawTree(Canvas& root) {
  bool clipped = false;
  ScreenRect clip;
  WalkUi(root, [&](Graphic& g, const UiState& state) {
    // The clip is passed on only when it changes; rectangles are compared only while clipping, as
    // they mean nothing otherwise.
    if (state.clipped != clipped ||
        (clipped && (state.clip.x != clip.x || state.clip.y != clip.y ||
                     state.clip.width != clip.width || state.clip.height != clip.height))) {
      clipped = state.clipped;
      clip = state.clip;
      ctx_.SetClip(clipped ? &clip : nullptr);
    }
    if (state.alpha <= 0) return;
    // Rows scrolled out of a list's mask cost nothing.
    if (clipped) {
      ScreenRect b = ScreenBounds(g.gameObject());
      if (b.x > clip.x + clip.width || b.x + b.width < clip.x || b.y > clip.y + clip.height ||
          b.y + b.height < clip.y)
        return;
    }
    alpha_ = state.alpha;
    Begin(g.rectTransform());
    g.Draw(*this);
  });
  // Keeps the last mask from cutting whatever is drawn next with this context.
  if (clipped) ctx_.SetClip(nullptr);
}

void UiPainter::Begin(const RectTransform& rt) {
  // Widget transforms are affine, so three points give the whole mapping.
  Vec3 o = rt.TransformPoint({0, 0, 0});
  origin_ = o.xy();
  axisX_ = rt.TransformPoint({1, 0, 0}).xy() - origin_;
  axisY_ = rt.TransformPoint({0, 1, 0}).xy() - origin_;
}

// Succeeds only without rotation, skew or mirroring, when the rectangle stays axis-aligned. At
// scale 2, a 10 by 5 rectangle becomes 20 by 10.
bool UiPainter::Upright(Rect local, ScreenRect& out) const {
  constexpr float kEps = 1e-4f;
  if (std::fabs(axisX_.y) > kEps || std::fabs(axisY_.x) > kEps || axisX_.x <= 0 || axisY_.y <= 0)
    return false;
  Vec2 lo = ToScreen(local.min());
  out = {lo.x, lo.y, local.width * axisX_.x, local.height * axisY_.y};
  return true;
}

Color UiPainter::Final(const Graphic& g, Color base) const {
  Color c = base * g.tint();
  c.a *= alpha_;
  return c;
}

void UiPainter::Quad(Rect local, UvRect uv, SDL_Texture* texture, Color color) {
  if (color.a <= 0 || local.width == 0 || local.height == 0) return;
  Vec2 corners[4] = {ToScreen(local.min()), ToScreen({local.x + local.width, local.y}),
                     ToScreen(local.max()), ToScreen({local.x, local.y + local.height})};
  // Listed in the same order as the corners, so v0 belongs to the local bottom edge.
  Vec2 uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  ctx_.Quad(texture, corners, uvs, color);
}

void UiPainter::Fan(std::span<const Vec2> local, std::span<const Vec2> uvs, SDL_Texture* texture,
                    Color c) {
  if (local.size() < 3 || c.a <= 0) return;
  std::vector<Vertex> v;
  std::vector<int> idx;
  for (size_t i = 0; i < local.size(); ++i)
    v.push_back(ctx_.MakeVertex(ToScreen(local[i]), c, uvs[i]));
  // Five points give triangles 0-1-2, 0-2-3 and 0-3-4, so points must run in order around a shape
  // wholly visible from the first. Every point needs its own uv.
  for (int i = 1; i + 1 < int(local.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  ctx_.Triangles(texture, v, idx);
}

}  // namespace platform
