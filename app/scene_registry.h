#pragma once
// Every scene of the app by build index.
#include "platform/scene/scene_manager.h"

namespace app {

// Tool scenes, started with --scene.
inline constexpr int kDemoScene = 100;
inline constexpr int kAdsDemoScene = 101;

// Which games scenes 2 to 6 hold: the five mission games, or their point-per-tap stand-ins
// (tests of the features around the games, and the economy simulator).
enum class MissionGames { Real, StandIns };

// Registers the builder of each build index: 0 start-up, 1 hub, 2..6 the mission games, 7 on the
// other mini-games, and the tool scenes. Every index and name is registered once
// (SceneManager::Register throws on a second).
void RegisterScenes(platform::SceneManager& scenes, MissionGames missions = MissionGames::Real);

}  // namespace app
