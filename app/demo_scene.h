#pragma once
// Tool scene 100: one screen that shows each facility of the runtime (widgets, input,
// sprites, a lit 3D box, particles, a trail, a line, an animator, a text resource).
#include "platform/scene/scene.h"

namespace app {

void BuildDemoScene(platform::Scene& scene);

}  // namespace app
