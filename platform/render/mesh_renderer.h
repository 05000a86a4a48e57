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

class GameObject;

// Adds a renderer of `mesh` to `object`, coloured `color` and drawn at `order`.
MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, Color color, int order = 0);

}  // namespace platform
