#pragma once
// A scroll view: the content rectangle (a child of the viewport) moves inside the viewport by
// dragging and the mouse wheel, keeps moving a little after a flick, and is held so that it
// always covers the viewport (or sits at its top-left when smaller). Put a RectMask and a
// raycast-target Image on the viewport so the list clips and catches drags between rows.
#include "platform/object/behaviour.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/scroll_handler.h"
#include "platform/util/event.h"

namespace platform {

class ScrollRect : public Behaviour,
                   public DragHandler,
                   public ScrollHandler,
                   public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // default: this object's rectangle
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity left after one second
  float scrollSensitivity = 60;     // design units per wheel notch
  // Raised with the normalised position when the content moves.
  Event<Vec2> onValueChanged;

  // 0 at the bottom (left), 1 at the top (right); 1 when the content fits.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  // Moves the content at once (no inertia) so that `target`, a rectangle inside it, comes as
  // near the middle of the viewport as the content allows.
  void ScrollIntoView(const RectTransform& target);
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 contentMin, contentMax, viewMin, viewMax;
  };
  RectTransform* view() const;
  bool Measure(Bounds& b) const;
  // The normalised position along one axis (`none` when the content fits), and setting it.
  float NormalizedPosition(float Vec2::*axis, float none) const;
  void SetNormalizedPosition(float Vec2::*axis, float v);
  // Moves the content by `delta` viewport units on the allowed axes, then clamps it.
  void MoveBy(Vec2 delta);
  void Clamp();
  float unitsPerPixel() const;

  Vec2 velocity_;  // viewport units per second
  bool dragging_ = false;
};

}  // namespace platform
