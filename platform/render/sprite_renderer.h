#pragma once
// A picture in the world: width / pixelsPerUnit units wide, placed at its pivot, tinted by
// `color`, drawn with every rotation and scale of its transform.
#include "platform/math/color.h"
#include "platform/render/picture.h"
#include "platform/render/renderer.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  PictureRef sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // When set (> 0), the size in world units instead of the picture's own size.
  Vec2 size;

  // Size in world units before the transform's scale.
  Vec2 worldSize() const;
  void Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) override;
};

class GameObject;

// Adds a sprite of `picture` to `object`, drawn at `order`, `size` world units across (the
// picture's own size when zero) and tinted `color`.
SpriteRenderer& AddSprite(GameObject& object, PictureRef picture, int order, Vec2 size = {},
                          Color color = Color::White());

}  // namespace platform
