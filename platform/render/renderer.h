#pragma once
// Base of world drawing components (sprites, meshes, lines, trails, particles). An enabled
// renderer on an active object is drawn by every camera whose culling mask has its layer.
#include "platform/object/behaviour.h"
#include "platform/render/camera_projection.h"
#include "platform/render/world_batch.h"

namespace platform {

class Renderer : public Behaviour {
 public:
  // Higher orders draw over lower ones; within one order farther items draw first.
  int sortingOrder = 0;

  // Adds this frame's triangles for one camera.
  virtual void Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) = 0;

 protected:
  // Subclasses that override these call them too: they register with the drawing system.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphics;
  size_t drawSlot_ = 0;  // place in the drawing system's list while registered
};

}  // namespace platform
