#pragma once
// The RidEvu scene (build index 13): the session frame over a zigzag path of pillars seen from
// above at a slant, the ball, diamonds and their sparkle, and the following camera. Every
// layout value of the game lives in scene.cpp.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::ridevu {

inline constexpr int kRidEvuScene = 13;

// Builds the scene into `scene` (the scene being built).
void BuildRidEvuScene(platform::Scene& scene);
// Registers BuildRidEvuScene at kRidEvuScene.
void RegisterRidEvuScene(platform::SceneManager& scenes);

}  // namespace games::ridevu
