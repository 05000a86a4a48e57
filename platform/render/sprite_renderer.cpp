/*
 * Turns a sprite into one quad and queues it in the camera's batch. The corners are laid out in
 * local units around the pivot, then go through the transform and the camera to screen pixels. An
 * upright quad is snapped to whole pixels to suit a texture made at that size; any other quad uses
 * the sprite's ordinary texture.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"

namespace platform {

Vec2 SpriteRenderer::worldSize() const {
  // Both sides must be positive: a size of {2, 0} counts as unset.
  if (size.x > 0 && size.y > 0) return size;
  if (!sprite) return {};
  return {sprite->width() / sprite->pixelsPerUnit, sprite->height() / sprite->pixelsPerUnit};
}

void SpriteRenderer::Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) {
  if (!sprite || color.a <= 0) return;
  Vec2 s = worldSize();
  // The pivot is a fraction of the size: pivot 0.5 on a 2-unit width puts the left edge at -1.
  Vec2 lo{-sprite->pivot.x * s.x, -sprite->pivot.y * s.y};
  Vec2 local[4] = {lo, {lo.x + s.x, lo.y}, {lo.x + s.x, lo.y + s.y}, {lo.x, lo.y + s.y}};
  float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
  float v0 = flipY ? 0.0f : 1.0f, v1 = 1 - v0;  // picture rows run top to bottom
  Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  Vertex v[4];
  float depth = 0;
  for (int i = 0; i < 4; ++i) {
    Vec3 screen = camera.WorldToScreen(transform().TransformPoint(local[i]));
    // One corner nearer than the near plane drops the whole sprite; quads are not clipped.
    if (!camera.orthographic && screen.z < camera.nearClip) return;
    depth += screen.z / 4;
    v[i] = ctx.MakeVertex(screen.xy(), color, uv[i]);
  }
  std::vector<Vertex> quad;
  std::vector<int> idx;
  SDL_Texture* tex = nullptr;
  // Upright (SDL's y runs down: v[3] is the top-left): a texture of the shown size and colour.
  constexpr float kEps = 0.01f;
  if (std::fabs(v[0].x - v[3].x) < kEps && std::fabs(v[1].x - v[2].x) < kEps &&
      std::fabs(v[0].y - v[1].y) < kEps && std::fabs(v[2].y - v[3].y) < kEps && v[1].x > v[0].x &&
      v[0].y > v[3].y) {
    // Edges are rounded, not the width: 10.4 and 20.6 become 10 and 21, so the texture is 11
    // pixels wide.
    int x0 = int(std::lround(v[0].x)), x1 = int(std::lround(v[1].x));
    int top = int(std::lround(v[3].y)), bottom = int(std::lround(v[0].y));
    tex = ctx.SizedTextureOf(*sprite, {x1 - x0, bottom - top, nullptr, color});
    if (tex) {
      const float xs[2] = {float(x0), float(x1)}, ys[2] = {float(bottom), float(top)};
      for (int i = 0; i < 4; ++i) {
        v[i].x = xs[i == 1 || i == 2];
        v[i].y = ys[i >= 2];
        // The sized texture already carries the tint, so white avoids applying it twice; the
        // vertex alpha stays.
        v[i].r = v[i].g = v[i].b = 255;
      }
    }
  }
  if (!tex) tex = ctx.TextureOf(*sprite);
  ctx.AppendQuad(quad, idx, v);
  batch.Add(sortingOrder, depth, tex, quad, idx);
}

SpriteRenderer& AddSprite(GameObject& object, PictureRef picture, int order, Vec2 size,
                          Color color) {
  auto& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = std::move(picture);
  sprite.sortingOrder = order;
  sprite.size = size;
  sprite.color = color;
  return sprite;
}

}  // namespace platform
