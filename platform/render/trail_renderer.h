#pragma once
// A fading band behind a moving object: it records where the object was during the last `time`
// seconds of game time and draws from the newest point (start width and colour) to the oldest
// (end width and colour).
#include <deque>

#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace platform {

class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;                // seconds a point lives
  float minVertexDistance = 0.05f;  // world units the object must move to add a point
  float startWidth = 0.2f, endWidth = 0.0f;
  Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
  bool emitting = true;

  // Forgets every recorded point.
  void Clear() { points_.clear(); }
  int positionCount() const { return int(points_.size()); }

  void Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double born;
  };
  std::deque<Point> points_;
  Vec3 lastAdded_;
  bool hasLast_ = false;
};

}  // namespace platform
