#pragma once
// The ad-consent scene the template games' ads buttons open: it explains the choice, stores it
// under "npa" (0 personalised ads, 1 not) and goes back through the start-up scene.
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::templates {

void BuildConsentScene(platform::Scene& scene);
// Registers the scene at kConsentScene.
void RegisterConsentScene(platform::SceneManager& scenes);

}  // namespace games::templates
