#pragma once
// The start-up scene (build index 0) and the hub (build index 1).
#include <string>

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace core {

// Scene 0: Analytics, which starts the analytics service and the social SDK once per app
// start, and Init, which loads the hub on its first frame.
void BuildInitScene(platform::Scene& scene);
// Scene 1: the hub with its top bar, the five mission games, the rules panels, the feature
// buttons, the level-up window, the ad manager and the MainManager that survives every load.
void BuildHubScene(platform::Scene& scene);
// The MainManager with its layout values (the flying-reward templates, the games' icons). The hub
// holds one; every mini-game scene holds one too, so a scene started on its own (--scene) has a
// wallet, while behind the hub's surviving manager it destroys itself at once.
void BuildMainManager(const std::string& sceneName);
// Registers scenes 0 and 1.
void RegisterHubScenes(platform::SceneManager& scenes);

}  // namespace core
