#pragma once
// Widgets that take the mouse wheel; see pointer_handler.h.
#include "platform/ui/pointer_handler.h"

namespace platform {

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEventData&) {}
};

// Widgets that keep the focus after a press (text fields).
}  // namespace platform
