/*
 * Collects the triangles of many items in shared arrays, then sorts only the small item records
 * and draws each from its own range. Indices count from the item's own first vertex, so they need
 * no shifting.
 */
#include "platform/render/world_batch.h"

#include <algorithm>

namespace platform {

void WorldBatch::Add(int sortingOrder, float depth, SDL_Texture* texture,
                     std::span<const Vertex> vertices, std::span<const int> indices) {
  // Taken before the arrays grow: after one quad, the next item starts at vertex 4 and index 6.
  items_.push_back({sortingOrder, depth, int(items_.size()), texture, int(vertices_.size()),
                    int(vertices.size()), int(indices_.size()), int(indices.size())});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void WorldBatch::Draw(DrawContext& ctx) {
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    // std::sort may reorder equal items; the sequence keeps them in the order added.
    return a.sequence < b.sequence;
  });
  for (const Item& it : items_)
    ctx.Triangles(it.texture, std::span(vertices_).subspan(it.firstVertex, it.vertexCount),
                  std::span(indices_).subspan(it.firstIndex, it.indexCount));
  items_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
