#pragma once
// The hub's feature tiles ("Spin wheel", "Lotto", "Tournaments", ...) are opened by features that
// live above core (rewards/, competitions/, account/). The app registers one builder per tile
// before the hub is built; the hub then builds the tiles of the registered features (in the order
// of its feature list in core/hub_scenes.cpp) and, once the rest of the hub stands (above the game
// lists, below the level-up window), hands each builder the hub canvas and its tile's button, so
// the feature adds its panels and binds the tile.
#include <functional>
#include <string>

#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace core {

using HubFeatureBuilder = std::function<void(platform::GameObject& canvas, platform::Button& tile)>;

// Registers (or replaces) the builder of the tile named `tileName` ("SpinWheelButton", ...); an
// empty builder takes the feature out again.
void RegisterHubFeature(const std::string& tileName, HubFeatureBuilder build);
// The builder of a tile, or nullptr when the feature is not in this build.
const HubFeatureBuilder* FindHubFeature(const std::string& tileName);

}  // namespace core
