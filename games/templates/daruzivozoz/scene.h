#pragma once
// The Daruz Ivozoz scene: the session frame, the climbing ball, the track built ahead of it and
// the game's own menus over the session's screens.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::daruzivozoz {

// Build index of the Daruz Ivozoz scene (the second mission game).
constexpr int kBuildIndex = 3;

void BuildDaruzIvozozScene(platform::Scene& scene);
// Registers the scene at kBuildIndex.
void RegisterDaruzIvozozScene(platform::SceneManager& scenes);

}  // namespace games::daruzivozoz
