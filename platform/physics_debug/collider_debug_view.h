#pragma once
// Optional debug overlay: draws the outline of every 2D and 3D collider (solid ones green,
// triggers orange) over the world. Add it to any object of a scene, or start the hub with
// --physics-debug to put one in every scene.
#include "platform/render/renderer.h"

namespace platform {

class ColliderDebugView : public Renderer {
 public:
  float lineWidth = 0.04f;  // world units

  void Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) override;
};

}  // namespace platform
