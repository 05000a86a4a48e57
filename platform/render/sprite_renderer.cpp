#include "platform/render/sprite_renderer.h"

#include <vector>

#include "platform/object/transform.h"

namespace platform {

Vec2 SpriteRenderer::worldSize() const {
  if (size.x > 0 && size.y > 0) return size;
  if (!sprite) return {};
  return {sprite->width() / sprite->pixelsPerUnit, sprite->height() / sprite->pixelsPerUnit};
}

void SpriteRenderer::Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) {
  if (!sprite || color.a <= 0) return;
  Vec2 s = worldSize();
  Vec2 lo{-sprite->pivot.x * s.x, -sprite->pivot.y * s.y};
  Vec2 local[4] = {lo, {lo.x + s.x, lo.y}, {lo.x + s.x, lo.y + s.y}, {lo.x, lo.y + s.y}};
  float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
  float v0 = flipY ? 0.0f : 1.0f, v1 = 1 - v0;  // picture rows run top to bottom
  Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  Vertex v[4];
  float depth = 0;
  for (int i = 0; i < 4; ++i) {
    Vec3 screen = camera.WorldToScreen(transform().TransformPoint(local[i]));
    if (!camera.orthographic && screen.z < camera.nearClip) return;
    depth += screen.z / 4;
    v[i] = ctx.MakeVertex(screen.xy(), color, uv[i]);
  }
  std::vector<Vertex> quad;
  std::vector<int> idx;
  DrawContext::AppendQuad(quad, idx, v);
  batch.Add(sortingOrder, depth, ctx.TextureOf(*sprite), quad, idx);
}

}  // namespace platform
