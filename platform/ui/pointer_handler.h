#pragma once
// What a widget implements to hear about the pointer. The event system finds, from the topmost
// widget hit, the nearest object upwards with an enabled component of each kind: the press goes
// to the nearest PointerHandler, the drag to the nearest DragHandler (a list behind its buttons),
// the wheel to the nearest ScrollHandler, the focus to the nearest SelectHandler.
#include "platform/math/vec.h"

namespace platform {

struct PointerEventData {
  Vec2 position;       // pixels from the bottom-left
  Vec2 pressPosition;  // where the pointer went down
  Vec2 delta;          // movement since the last event
  Vec2 scroll;         // wheel notches: x to the right, y away from the user
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  // Press and release on this same handler, without a drag in between.
  virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace platform
