/*
 * Derives the rectangle from the parent's size, the anchors and the size delta on each call;
 * nothing is cached, so a resized parent shows at the next read. The walk up ends at a parent
 * without a RectTransform, which counts as zero-sized.
 */
#include "platform/object/rect_transform.h"

#include "platform/object/game_object.h"

namespace platform {

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Vec2 RectTransform::parentSize() const {
  GameObject* p = gameObject().parent();
  RectTransform* pr = p ? p->rectTransform() : nullptr;
  return pr ? pr->size() : Vec2{};
}

Vec2 RectTransform::parentPivot() const {
  GameObject* p = gameObject().parent();
  RectTransform* pr = p ? p->rectTransform() : nullptr;
  return pr ? pr->pivot : Vec2{0.5f, 0.5f};
}

Rect RectTransform::rect() const {
  Vec2 ps = parentSize();
  // With anchors 0 to 1, a parent 200 wide and a delta of -20, the width is 180.
  float w = (anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x;
  float h = (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::SetSize(Vec2 s) {
  Vec2 ps = parentSize();
  // The inverse of rect() for the current parent size and anchors; changing either later changes
  // the size again.
  sizeDelta = {s.x - (anchorMax.x - anchorMin.x) * ps.x, s.y - (anchorMax.y - anchorMin.y) * ps.y};
}

Vec2 RectTransform::anchorReference() const {
  // The anchors' span in the parent's local space (parent pivot at the origin), then the point
  // inside that span that lines up with this rectangle's pivot.
  Vec2 ps = parentSize();
  Vec2 pp = parentPivot();
  Vec2 lo{(anchorMin.x - pp.x) * ps.x, (anchorMin.y - pp.y) * ps.y};
  Vec2 hi{(anchorMax.x - pp.x) * ps.x, (anchorMax.y - pp.y) * ps.y};
  return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

Vec3 RectTransform::localPosition() const {
  Vec2 p = anchorReference() + anchoredPosition;
  return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  // The reference depends on the anchors, pivot and parent, so set those before the position.
  anchoredPosition = Vec2{p.x, p.y} - anchorReference();
  z_ = p.z;
}

}  // namespace platform
