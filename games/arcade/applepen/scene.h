#pragma once
// The Apple Pen scene (build index 12): the session frame, the camera and backdrop, the fruit
// spawner with the "Apple" and "Pinapple" templates, the thrower with its pen template, and the
// border above the fruits. Every layout value of the game lives in scene.cpp.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::applepen {

constexpr int kBuildIndex = 12;

// Builds the scene into `scene`.
void BuildApplePenScene(platform::Scene& scene);

// Registers the scene at its build index.
void RegisterApplePenScene(platform::SceneManager& scenes);

}  // namespace games::applepen
