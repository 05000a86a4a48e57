#pragma once
// The profile's layout in the hub: the picture and multiplier badge on the profile tile, the
// profile window with the sign-in button, and the withdraw window inside it.
#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace account {

// Builds both windows (out of view) under the hub canvas and binds the tile to open them.
void BuildProfile(platform::GameObject& canvas, platform::Button& tile);

}  // namespace account
