#pragma once
// The Hop Dunk scene (build index 15): the session frame, the camera carrying the course, the
// ball, four hoop groups with their obstacles and animations, and the floor and ceiling
// segments. Every layout value of the game lives in scene.cpp.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::hopdunk {

constexpr int kBuildIndex = 15;

// Builds the scene into `scene`.
void BuildHopDunkScene(platform::Scene& scene);

// Registers the scene at its build index.
void RegisterHopDunkScene(platform::SceneManager& scenes);

}  // namespace games::hopdunk
