#pragma once
// The hub's settings screen, opened by the gear of the top bar: the player's switches (see
// player_settings.h) and "Reset progress" behind a confirmation.
#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace core {

// Builds the screen under `canvas`, out of view, and binds `open` (the top bar's gear) to it.
void BuildSettingsPanel(platform::GameObject& canvas, platform::Button& open);

}  // namespace core
