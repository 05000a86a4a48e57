/*
 * Keeps a queue of timed positions, oldest at the front, and draws it as a band. LateUpdate drops
 * expired points and adds new ones; Render turns each age into a width and colour and passes the
 * lists to AddStrip.
 */
#include "platform/render/trail_renderer.h"

#include <vector>

#include "platform/object/transform.h"
#include "platform/render/strip.h"
#include "platform/scene/time.h"

namespace platform {

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  // Enabling again starts afresh, so no band stretches from the old place to the new one.
  points_.clear();
  hasLast_ = false;
}

void TrailRenderer::LateUpdate() {
  double now = Time::timeAsDouble();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (!emitting) return;
  Vec3 here = transform().position();
  // lastAdded_ outlives the queued points, so a still object adds none after they expire.
  if (hasLast_ && Vec3::Distance(lastAdded_, here) < minVertexDistance) return;
  points_.push_back({here, now});
  lastAdded_ = here;
  hasLast_ = true;
}

void TrailRenderer::Render(WorldBatch& batch, const CameraProjection& camera, DrawContext& ctx) {
  if (points_.empty() || time <= 0) return;  // standing still long enough: nothing shows
  double now = Time::timeAsDouble();
  std::vector<Vec3> points;
  std::vector<float> widths;
  std::vector<Color> colors;
  // Newest first, and the object's current position at the head so the band stays attached.
  auto add = [&](Vec3 p, double born) {
    float age = float((now - born) / time);
    if (age > 1) age = 1;
    points.push_back(p);
    // With widths 0.2 to 0, a point at half its life is 0.1 wide.
    widths.push_back(startWidth + (endWidth - startWidth) * age);
    colors.push_back(Color::Lerp(startColor, endColor, age));
  };
  if (emitting) add(transform().position(), now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);
  AddStrip(batch, ctx, camera, sortingOrder, points, widths, colors);
}

}  // namespace platform
