#pragma once
// The stick game's scene: the session frame over a world of platforms, the hinge with its
// stick, the player and a backdrop that fills the view.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::stick {

// Build index of the stick game's scene.
inline constexpr int kStickScene = 11;

// Builds the scene into `scene` (the scene being built).
void BuildStickScene(platform::Scene& scene);
// Registers BuildStickScene at kStickScene.
void RegisterStickScene(platform::SceneManager& scenes);

}  // namespace games::stick
