#pragma once
// Stand-ins for the five mission games: the session frame and a big target that scores a point
// per tap, with a timer per attempt that ends it on the win or lose screen. They let tests and the
// economy simulator play a whole mission end to end at a known pace.
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace games::placeholder {

// Seconds per attempt before the result screen.
constexpr float kAttemptSeconds = 20;

// Builds the placeholder scene of one mission game into `scene`.
void BuildPlaceholderScene(platform::Scene& scene, const std::string& gameName,
                           const std::string& title, const std::vector<int>& neededScores);

// Registers the stand-ins as scenes 2 to 6, the five mission games in the hub's order, instead of
// the real games (`hub --stand-ins`, the simulator, tests).
void RegisterMissionScenes(platform::SceneManager& scenes);

// The stand-ins stay as tool scenes, out of the hub's reach (only --scene opens them), one per
// mission game with its game name in the title, so tests play a whole session with a game that scores a
// point per tap: scene kFirstStandInScene + i stands in for mission game i.
inline constexpr int kFirstStandInScene = 103;
void RegisterStandInScenes(platform::SceneManager& scenes);

}  // namespace games::placeholder
