#pragma once
// The ball-fall scene (build index 17): the session frame over a shaft of ring groups with
// their moving and turning obstacles, the ball with its parachute and fever flames, the fever
// gauge and the camera that follows the ball down. Every layout value of the game lives in
// scene.cpp.
#include <vector>

#include "platform/object/template.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::ballfall {

inline constexpr int kBallFallScene = 17;

// The ring-group templates the shaft is recycled from.
std::vector<platform::Template> RingGroupTemplates();

// Builds the scene into `scene` (the scene being built).
void BuildBallFallScene(platform::Scene& scene);
// Registers BuildBallFallScene at kBallFallScene.
void RegisterBallFallScene(platform::SceneManager& scenes);

}  // namespace games::ballfall
