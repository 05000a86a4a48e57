#pragma once
// The Gravity Space scene (build index 16): the session frame, the camera with the sky, floor
// and ceiling riding along, the spaceman, and the course of gates with their hazards and stars.
// Every layout value of the game lives in scene.cpp.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::gravityspace {

constexpr int kBuildIndex = 16;

// Builds the scene into `scene`.
void BuildGravitySpaceScene(platform::Scene& scene);

// Registers the scene at its build index.
void RegisterGravitySpaceScene(platform::SceneManager& scenes);

}  // namespace games::gravityspace
