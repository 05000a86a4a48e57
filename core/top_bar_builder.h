#pragma once
// The top bar's layout, shared by the hub and the mini-game scenes: a money pill and a tickets
// pill, each with its "Logo" picture beside the label, and the booster badge.
#include "core/top_ui.h"
#include "platform/object/game_object.h"

namespace core {

enum class TopBarPlacement {
  Hub,     // across the top of the hub, always in view
  InGame,  // a compact bar at the top right, out of view until a reward slides it in
};

// Builds the bar under `canvas` and returns its TopUI; the hub's bar also holds the settings
// screen's gear, "ShowSettings".
TopUI& BuildTopBar(platform::GameObject& canvas, TopBarPlacement placement);

}  // namespace core
