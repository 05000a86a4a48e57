#pragma once
// The level-up window's layout, shared by the hub and every mini-game scene.
#include "platform/object/game_object.h"
#include "rewards/level_up_window.h"

namespace rewards {

// Builds the window (hidden) under `canvas`; its claim button pays in the hub (`inHub`) or
// reloads the mini-game scene for its next mission.
LevelUpWindow& BuildLevelUpWindow(platform::GameObject& canvas, bool inHub);

}  // namespace rewards
