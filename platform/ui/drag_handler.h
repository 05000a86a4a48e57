#pragma once
// Widgets that follow a drag (sliders, scroll views); see pointer_handler.h.
#include "platform/ui/pointer_handler.h"

namespace platform {

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace platform
