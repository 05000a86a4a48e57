#pragma once
// Scene loads of the template games' menus: the reload behind restart and home, and the load of
// the ad-consent scene behind the settings menus' ads button.
#include <functional>

#include "platform/routine/routine.h"

namespace games::templates {

// Build index of the ad-consent scene the ads buttons open.
constexpr int kConsentScene = 102;
// Settings key the ads buttons write (-1: the player asked to review the ad consent).
constexpr const char* kNpaKey = "npa";

// Loads the active scene again in the background, replacing it, and ends when the load is done.
// `onSceneLoaded` (may be empty) runs in the new scene once its objects have started, so it finds
// the new menus registered (the routine itself ends with the menu that started it).
platform::Routine ReloadLevelAsync(std::function<void()> onSceneLoaded);

}  // namespace games::templates
