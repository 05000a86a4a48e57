#pragma once
// A horizontal slider: pressing or dragging sets the value from the pointer's place along the
// slider's rectangle (left = minValue). The fill rectangle stretches from the left to the value
// and the handle sits at it (both by anchors, inside their parents).
#include "platform/object/rect_transform.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/selectable.h"
#include "platform/util/event.h"

namespace platform {

class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  // Raised with the new value whenever it changes.
  Event<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); raises onValueChanged when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 between min and max.
  float normalizedValue() const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  float Clamped(float v) const;
  void SetFromPointer(Vec2 screen);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace platform
