/*
 * Passes slider changes on through a static event, and lets the first one raise onJump_ as well.
 * firstMove stays set until it is cleared from outside, as PlayerBehaviour::Revive does.
 */
#include "games/templates/dodadur/player_input.h"

#include "platform/util/static_reset.h"

using namespace platform;

namespace games::dodadur {

Event<float> PlayerInput::OnPointerDrag;

namespace {
const bool kStaticsReset = OnAppRestart([] { PlayerInput::OnPointerDrag.RemoveAll(); });
}  // namespace

void PlayerInput::Awake() {
  // The slider holds this listener, so it checks a Ref in case the input is gone first.
  if (_uiSlider)
    _uiSlider->onValueChanged.Add([self = Ref<PlayerInput>(this)](float v) {
      if (self) self->OnSliderValueChanged(v);
    });
}

void PlayerInput::OnSliderValueChanged(float value) {
  if (!firstMove) {
    firstMove = true;
    onJump_.Invoke();
  }
  OnPointerDrag.Invoke(value);
}

}  // namespace games::dodadur
