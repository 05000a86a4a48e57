#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"
#include "platform/scene/application.h"
#include "platform/scene/time.h"

namespace platform {

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().rectTransform();
}

// Converts pointer pixels to local units: at a scale of 2, one pixel is 0.5 units. The vertical
// scale serves both axes, and a scale of 0 gives 1 instead of dividing by zero.
float ScrollRect::unitsPerPixel() const {
  RectTransform* v = view();
  float s = v ? v->lossyScale().y : 1;
  return s != 0 ? 1 / s : 1;
}

bool ScrollRect::Measure(Bounds& b) const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return false;
  Rect cr = c->rect();
  Vec3 lo = v->InverseTransformPoint(c->TransformPoint(cr.min()));
  Vec3 hi = v->InverseTransformPoint(c->TransformPoint(cr.max()));
  Rect vr = v->rect();
  // Sorted again because a negative scale or a half turn can swap the two corners.
  b = {{std::min(lo.x, hi.x), std::min(lo.y, hi.y)},
       {std::max(lo.x, hi.x), std::max(lo.y, hi.y)},
       vr.min(),
       vr.max()};
  return true;
}

void ScrollRect::MoveBy(Vec2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  c->anchoredPosition += Vec2{horizontal ? delta.x : 0, vertical ? delta.y : 0};
  Clamp();
}

void ScrollRect::ScrollIntoView(const RectTransform& target) {
  RectTransform* v = view();
  if (!v) return;
  Vec2 middle = target.rect().center();
  Vec3 centre = v->InverseTransformPoint(target.TransformPoint({middle.x, middle.y, 0}));
  StopMovement();
  // Aims to centre the target; near the ends the clamp in MoveBy stops it short. Any glide was
  // stopped first, or it would carry the target away again.
  MoveBy(v->rect().center() - Vec2{centre.x, centre.y});
  onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::Clamp() {
  Bounds b;
  if (!Measure(b)) return;
  // Per axis: content smaller than the view sticks to the top (left); larger covers the view.
  auto offset = [](float cmin, float cmax, float vmin, float vmax, bool alignMax) {
    if (cmax - cmin <= vmax - vmin) return alignMax ? vmax - cmax : vmin - cmin;
    // Content from 20 to 520 over a view from 0 to 200 leaves a gap at the low end, so the offset
    // is -20. With y up, the top is the maximum side, hence alignMax for y.
    if (cmax < vmax) return vmax - cmax;
    if (cmin > vmin) return vmin - cmin;
    return 0.0f;
  };
  Vec2 fix{offset(b.contentMin.x, b.contentMax.x, b.viewMin.x, b.viewMax.x, false),
           offset(b.contentMin.y, b.contentMax.y, b.viewMin.y, b.viewMax.y, true)};
  // A correction means an end was reached, so the glide stops on that axis only.
  if (fix.x != 0) velocity_.x = 0;
  if (fix.y != 0) velocity_.y = 0;
  content->anchoredPosition += fix;
}

float ScrollRect::NormalizedPosition(float Vec2::*axis, float none) const {
  Bounds b;
  if (!Measure(b)) return none;
  // How far the content can move. Content from -300 to 100 in a view from 0 to 100 has a travel of
  // 300 and a position of (0 + 300) / 300 = 1, the top when vertical. Content that fits has no
  // travel and reports `none`.
  float travel = (b.contentMax.*axis - b.contentMin.*axis) - (b.viewMax.*axis - b.viewMin.*axis);
  return travel > 0 ? std::clamp((b.viewMin.*axis - b.contentMin.*axis) / travel, 0.0f, 1.0f)
                    : none;
}

void ScrollRect::SetNormalizedPosition(float Vec2::*axis, float v) {
  Bounds b;
  if (!Measure(b) || !content) return;
  float travel = (b.contentMax.*axis - b.contentMin.*axis) - (b.viewMax.*axis - b.viewMin.*axis);
  if (travel <= 0) return;
  // The inverse of NormalizedPosition: with those numbers, 0.5 puts the content's low edge at 0 -
  // 0.5 * 300 = -150.
  float wanted = b.viewMin.*axis - std::clamp(v, 0.0f, 1.0f) * travel;
  content->anchoredPosition.*axis += wanted - b.contentMin.*axis;
  Clamp();
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(&Vec2::y, 1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(&Vec2::y, v); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(&Vec2::x, 0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(&Vec2::x, v); }

void ScrollRect::OnPointerDown(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  Vec2 delta = e.delta * unitsPerPixel();
  float before = verticalNormalizedPosition();
  MoveBy(delta);
  float dt = Time::unscaledDeltaTime();
  // Averages with the previous velocity, so one uneven frame doesn't decide the glide: from 0, a
  // frame at 600 units per second gives 300. A frame of zero length is skipped to avoid dividing
  // by it.
  if (dt > 0) velocity_ = Vec2::Lerp(velocity_, delta / dt, 0.5f);
  if (verticalNormalizedPosition() != before)
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

// The velocity is kept, for LateUpdate to glide on with.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
  StopMovement();
  // Wheel away from the user shows what is above (the content moves down), a swipe to the right
  // what is to the right. A row that only scrolls sideways takes the wheel as a move along it,
  // towards the user meaning onwards, as desktop rows do.
  float sideways = e.scroll.x, up = e.scroll.y;
  if (!vertical && sideways == 0) sideways = -up;
  MoveBy(Vec2{-sideways, -up} * scrollSensitivity);
  onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::LateUpdate() {
  // Keeping the content in view is only seen: in a run that is never drawn the pass leaves
  // this scroll view out (nothing drags it there either).
  if (Application::Unwatched()) return Behaviour::LateUpdate();
  float dt = Time::unscaledDeltaTime();
  if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
    MoveBy(velocity_ * dt);
    velocity_ *= std::pow(decelerationRate, dt);
    if (velocity_.Length() < 1) velocity_ = {};
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
  } else if (!dragging_) {
    Clamp();  // the content may have grown or shrunk
  }
}

}  // namespace platform
