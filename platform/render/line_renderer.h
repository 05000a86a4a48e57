#pragma once
// A line through a list of points, with width and colour blending from the first point to the
// last. Points are world positions, or local to the transform when useWorldSpace is false.
#include <vector>

#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;                         // joins the last point back to the first
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor = Color::White(), endColor = Color::White();

  int positionCount() const { return int(positions_.size()); }
  // Grows or shrinks the list; new points start at the origin.
  void SetPositionCount(int count) { positions_.resize(size_t(count > 0 ? count : 0)); }
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions_ = std::move(points); }

  void Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) override;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace platform
