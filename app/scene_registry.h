#pragma once
// Every scene of the app by build index.
#include "platform/scene/scene_manager.h"

namespace app {

// Registers the builder of each build index (0: the demo of the runtime for now).
void RegisterScenes(platform::SceneManager& scenes);

}  // namespace app
