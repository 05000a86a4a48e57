#include "games/templates/daruzivozoz/player_input.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/event_system.h"

using namespace platform;

namespace games::daruzivozoz {

void PlayerInput::Update() {
  // The desktop's mouse and a phone's first touch are the same press here.
  const bool touched = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
  if (!touched && !Input::GetMouseButtonDown(0)) return;
  if (Engine::Current().Get<EventSystem>().IsPointerOverUI()) return;
  OnPlayerJump.Invoke();
}

}  // namespace games::daruzivozoz
