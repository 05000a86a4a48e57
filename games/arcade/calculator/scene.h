#pragma once
// The Calculator scene: the session frame, a problem card with its timer bar and a keypad of
// answer buttons that stand for the numbers 1 to 20.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::calculator {

// Build index of the Calculator scene.
inline constexpr int kCalculatorScene = 9;

// Builds the scene into `scene` (the scene being built).
void BuildCalculatorScene(platform::Scene& scene);
// Registers BuildCalculatorScene at kCalculatorScene.
void RegisterCalculatorScene(platform::SceneManager& scenes);

}  // namespace games::calculator
