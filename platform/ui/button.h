#pragma once
// A control that raises onClick when pressed and released on it while interactable.
#include "platform/ui/selectable.h"
#include "platform/util/event.h"

namespace platform {

class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace platform
