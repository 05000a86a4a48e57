/*
 * Guards a button switch against an unset reference, runs and clears an endless scale pulse on the
 * engine's tween runner, and sends leaving to the session when there is one.
 */
#include "games/templates/menu_helpers.h"

#include "core/session/in_game_ui.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::templates {

void SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

void Pulse(GameObject& o, Vec3 scale) {
  Engine::Current()
      .Get<TweenRunner>()
      .ScaleTo(o.transform(), scale, 0.3f)
      .SetEase(Ease::OutQuad)
      .SetLoops(-1, LoopType::Yoyo);
}

void StopPulse(GameObject& o) {
  // The kill comes before the reset, as a pulse still running would overwrite the scale.
  Engine::Current().Get<TweenRunner>().Kill(o);
  o.transform().SetLocalScale({1, 1, 1});
}

void LeaveGame() {
  if (core::InGameUi::instance)
    core::InGameUi::instance->BackToMenu();
  else
    platform::Engine::Current().Quit();
}

}  // namespace games::templates
