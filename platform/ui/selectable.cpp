#include "platform/ui/selectable.h"

#include "platform/object/game_object.h"
#include "platform/scene/application.h"
#include "platform/ui/ui_walk.h"

namespace platform {

bool Selectable::IsInteractable() const {
  return interactable_ && GroupsAllowInteraction(gameObject());
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

// Clearing the press here keeps a control disabled mid-press from coming back pressed if its
// pointer-up never arrived.
void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic.get()) g->SetTint(colors.normal);
}

void Selectable::LateUpdate() {
  // The tint is only seen: in a run that is never drawn the pass leaves this button out.
  if (Application::Unwatched()) return Behaviour::LateUpdate();
  if (Graphic* g = targetGraphic.get())
    g->SetTint(!IsInteractable() ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

}  // namespace platform
