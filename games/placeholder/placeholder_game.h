#pragma once
// Stand-ins for the five mission games until their real games are built: the session frame and a
// big target that scores a point per tap, with a timer per attempt that ends it on the win or
// lose screen. They let a whole mission be played end to end.
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace placeholder {

// Seconds per attempt before the result screen.
constexpr float kAttemptSeconds = 20;

// Builds the placeholder scene of one mission game into `scene`.
void BuildPlaceholderScene(platform::Scene& scene, const std::string& gameName,
                           const std::string& title, const std::vector<int>& neededScores);

// Registers scenes 2 to 6, the five mission games in the hub's order.
void RegisterMissionScenes(platform::SceneManager& scenes);

}  // namespace placeholder
