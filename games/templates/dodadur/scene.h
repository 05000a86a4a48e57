#pragma once
// The Doda Dur scene: the session frame, the 3D track (ball, platforms, floor, camera), the
// steering slider and Doda Dur's own menus over the session's screens.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::dodadur {

// Build index of the Doda Dur scene (the first mission game).
constexpr int kBuildIndex = 2;

void BuildDodaDurScene(platform::Scene& scene);
// Registers the scene at kBuildIndex.
void RegisterDodaDurScene(platform::SceneManager& scenes);

}  // namespace games::dodadur
