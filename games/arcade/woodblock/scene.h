#pragma once
// The Wood Block scene: the session frame over the banded background, the board, the score
// row, the three waiting places, the drag plane and the game-over panel.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::woodblock {

// Build index of the Wood Block scene (the fourth mission game).
inline constexpr int kWoodBlockScene = 5;

// Board layout in design units, for tests that drag by pixels: cells of kCellSize, the board's
// bottom edge kBoardBottom above the play area's bottom (which is the ad banner's strip above the
// canvas's bottom), the waiting places' centres kTrayY above it and kTraySpacing apart.
inline constexpr int kBoardSize = 9;
inline constexpr float kCellSize = 104;
inline constexpr float kBoardBottom = 410;
inline constexpr float kTrayY = 200;
inline constexpr float kTraySpacing = 340;

// Builds the scene into `scene` (the scene being built).
void BuildWoodBlockScene(platform::Scene& scene);
// Registers BuildWoodBlockScene at kWoodBlockScene.
void RegisterWoodBlockScene(platform::SceneManager& scenes);

}  // namespace games::woodblock
