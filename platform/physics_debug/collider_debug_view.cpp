/*
 * Turns the collider outlines of the running physics worlds into coloured line strips, afresh on
 * each call to Render. The 2D world supplies point lists that may be closed, the 3D world single
 * segments. Both end in one helper, which gives every point of a strip the same width and colour
 * and draws it at the overlay order.
 */
#include "platform/physics_debug/collider_debug_view.h"

#include <vector>

#include "platform/physics2d/physics2d.h"
#include "platform/physics3d/physics3d.h"
#include "platform/render/strip.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {
constexpr Color kSolid = Color(0.2f, 1.0f, 0.4f, 0.9f);
constexpr Color kTrigger = Color(1.0f, 0.6f, 0.1f, 0.9f);
// In front of everything the games draw.
constexpr int kOverlayOrder = 1 << 20;

void AddLine(WorldBatch& batch, DrawContext& ctx, const CameraProjection& camera,
             std::vector<Vec3> points, float width, Color color) {
  std::vector<float> widths(points.size(), width);
  std::vector<Color> colors(points.size(), color);
  AddStrip(batch, ctx, camera, kOverlayOrder, points, widths, colors);
}
}  // namespace

void ColliderDebugView::Render(WorldBatch& batch, const CameraProjection& camera,
                               DrawContext& ctx) {
  // Only worlds that exist: a view must not make a physics system of its own.
  Engine& engine = Engine::Current();
  if (auto* world = engine.system<Physics2D>()) {
    for (const auto& shape : world->DebugShapes()) {
      std::vector<Vec3> points(shape.points.begin(), shape.points.end());
      // Repeating the first point draws the closing side: four corners become five points and so
      // four sides.
      if (shape.closed && !points.empty()) points.push_back(points.front());
      // A single point has no direction to draw along.
      if (points.size() >= 2)
        AddLine(batch, ctx, camera, points, lineWidth, shape.trigger ? kTrigger : kSolid);
    }
  }
  if (auto* world = engine.system<Physics3D>())
    for (const auto& line : world->DebugShapes())
      AddLine(batch, ctx, camera, {line.from, line.to}, lineWidth,
              line.trigger ? kTrigger : kSolid);
}

}  // namespace platform
