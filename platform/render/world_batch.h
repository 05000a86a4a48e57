#pragma once
// The world items one camera draws this frame, sorted before drawing: by sorting order, then
// farthest first (painter's order). 3D meshes add one item per triangle so that triangles of
// different meshes interleave by depth.
#include <vector>

#include "platform/render/draw_context.h"

namespace platform {

class WorldBatch {
 public:
  // Adds an item of triangles; `depth` is its distance in front of the camera.
  void Add(int sortingOrder, float depth, SDL_Texture* texture, std::span<const Vertex> vertices,
           std::span<const int> indices);
  // Draws every item in order and empties the batch.
  void Draw(DrawContext& ctx);
  size_t size() const { return items_.size(); }

 private:
  struct Item {
    int sortingOrder;
    float depth;
    int sequence;
    SDL_Texture* texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
  };
  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
