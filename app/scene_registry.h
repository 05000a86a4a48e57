#pragma once
// Every scene of the app by build index.
#include "platform/scene/scene_manager.h"

namespace app {

// Tool scenes, started with --scene.
inline constexpr int kDemoScene = 100;
inline constexpr int kAdsDemoScene = 101;

// Registers the builder of each build index: 0 start-up, 1 hub, 2..6 the mission games, 7 on the
// other mini-games, and the tool scenes.
void RegisterScenes(platform::SceneManager& scenes);

}  // namespace app
