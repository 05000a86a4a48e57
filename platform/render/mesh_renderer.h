#pragma once
// Draws a mesh through a camera. Without a depth buffer, triangles are sorted farthest first
// (painter's order) together with everything else the camera draws; that suits the small
// convex shapes the games use.
#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  Material material;

  void Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) override;
};

}  // namespace platform
