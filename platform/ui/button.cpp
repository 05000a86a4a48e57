/*
 * Turns a click into onClick if enabled and interactable at that moment.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace platform
