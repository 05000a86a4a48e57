#pragma once
// The Veduvu Zazo scene: the session frame, the flying ball, the hoops placed ahead of it, the
// ground and the game's own menus over the session's screens.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::veduvuzazo {

// Build index of the Veduvu Zazo scene (the third mission game).
constexpr int kBuildIndex = 4;

void BuildVeduvuZazoScene(platform::Scene& scene);
// Registers the scene at kBuildIndex.
void RegisterVeduvuZazoScene(platform::SceneManager& scenes);

}  // namespace games::veduvuzazo
