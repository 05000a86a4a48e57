/*
 * Turns the start of a first touch into one OnJump; holding the finger raises no more, since Began
 * lasts a single frame.
 */
#include "games/templates/veduvuzazo/player_input.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/event_system.h"

using namespace platform;

namespace games::veduvuzazo {

void PlayerInput::Update() {
  // The count is tested first, as touch 0 exists only when there is one.
  if (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
  if (Engine::Current().Get<EventSystem>().IsPointerOverUI()) return;
  OnJump.Invoke();
}

}  // namespace games::veduvuzazo
