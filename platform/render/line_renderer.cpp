/*
 * Turns the point list into one strip: points go to world space, take a width and colour from
 * their place in the list, and are passed to AddStrip.
 */
#include "platform/render/line_renderer.h"

#include "platform/object/transform.h"
#include "platform/render/strip.h"

namespace platform {

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index >= 0 && index < positionCount()) positions_[index] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[index] : Vec3{};
}

void LineRenderer::Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) {
  if (positions_.size() < 2) return;
  std::vector<Vec3> points;
  for (Vec3 p : positions_) points.push_back(useWorldSpace ? p : transform().TransformPoint(p));
  if (loop) points.push_back(points.front());
  std::vector<float> widths;
  std::vector<Color> colors;
  for (size_t i = 0; i < points.size(); ++i) {
    // Blends by index, not by distance: five points get 0, 0.25, 0.5, 0.75 and 1 however they are
    // spaced.
    float t = float(i) / float(points.size() - 1);
    widths.push_back(startWidth + (endWidth - startWidth) * t);
    colors.push_back(Color::Lerp(startColor, endColor, t));
  }
  AddStrip(batch, ctx, camera, sortingOrder, points, widths, colors);
}

}  // namespace platform
