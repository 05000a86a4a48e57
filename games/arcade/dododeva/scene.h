#pragma once
// The Dodod Eva scene (build index 14): the session frame over a row of floating pads seen from
// behind the ball, the hopping ball and the chasing camera. Every layout value
// of the game lives in scene.cpp.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::dododeva {

inline constexpr int kDododEvaScene = 14;

// Builds the scene into `scene` (the scene being built).
void BuildDododEvaScene(platform::Scene& scene);
// Registers BuildDododEvaScene at kDododEvaScene.
void RegisterDododEvaScene(platform::SceneManager& scenes);

}  // namespace games::dododeva
