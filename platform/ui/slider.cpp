/*
 * Maps a pointer's x to a value, and the value back to anchors. Presses and drags go through
 * SetFromPointer to SetValue, which clamps and moves the fill and handle before raising the event,
 * so listeners find the visuals already updated.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"

namespace platform {

void Slider::Awake() {
  Selectable::Awake();
  value_ = Clamped(value_);
  UpdateVisuals();
}

float Slider::Clamped(float v) const {
  // minValue may exceed maxValue, but std::clamp needs its bounds in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping: at a maximum of 1, setting 5 again raises nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin = {0, f->anchorMin.y};
    f->anchorMax = {t, f->anchorMax.y};
  }
  if (RectTransform* h = handleRect.get()) {
    h->anchorMin = {t, h->anchorMin.y};
    h->anchorMax = {t, h->anchorMax.y};
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* rt = gameObject().rectTransform();
  if (!rt || !IsInteractable()) return;
  Rect r = rt->rect();
  Vec3 local = rt->InverseTransformPoint({screen.x, screen.y, 0});
  // A quarter along a 10 to 20 range gives 12.5, or 13 with wholeNumbers.
  float t = r.width > 0 ? std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f) : 0;
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace platform
