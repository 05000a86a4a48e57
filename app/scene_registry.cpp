#include "scene_registry.h"

#include "demo_scene.h"

namespace app {

void RegisterScenes(platform::SceneManager& scenes) { scenes.Register(0, "Demo", BuildDemoScene); }

}  // namespace app
