/*
 * Projects the points to the screen, pushes each one sideways by half its width, and joins
 * neighbouring pairs with two triangles. The whole band is one untextured batch item sorted at its
 * average depth, so it cannot interleave with items between its ends. `widths` and `colors` need
 * an entry for each point.
 */
#include "platform/render/strip.h"

#include <vector>

namespace platform {

void AddStrip(WorldBatch& batch, DrawContext& ctx, const CameraProjection& camera, int sortingOrder,
              std::span<const Vec3> points, std::span<const float> widths,
              std::span<const Color> colors) {
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<Vec3> screen(n);
  float depth = 0;
  for (size_t i = 0; i < n; ++i) {
    screen[i] = camera.WorldToScreen(points[i]);
    if (!camera.orthographic && screen[i].z < camera.nearClip) return;
    depth += screen[i].z / n;
  }
  std::vector<Vertex> v;
  v.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // An end point stands in for its missing neighbour; inner points take the direction between
    // both neighbours.
    Vec2 prev = screen[i > 0 ? i - 1 : i].xy(), next = screen[i + 1 < n ? i + 1 : i].xy();
    Vec2 along = (next - prev).Normalized();
    Vec2 side{-along.y, along.x};
    float half = widths[i] * camera.PixelsPerUnit(screen[i].z) / 2;
    v.push_back(ctx.MakeVertex(screen[i].xy() + side * half, colors[i]));
    v.push_back(ctx.MakeVertex(screen[i].xy() - side * half, colors[i]));
  }
  std::vector<int> idx;
  idx.reserve((n - 1) * 6);
  for (int i = 0; i + 1 < int(n); ++i) {
    int a = 2 * i;
    // For the first segment, a = 0 gives triangles 0,1,3 and 0,3,2.
    idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  batch.Add(sortingOrder, depth, nullptr, v, idx);
}

}  // namespace platform
