#pragma once
// The Dadivu Zer scene (build index 7): the session frame, the camera and backdrop, the wheels
// of every level, the knife, the icon row, the score pop-up and the hit effect. Every layout
// value of the game lives in scene.cpp.
#include <vector>

#include "games/arcade/dadivuzer/dadivu_zer_art.h"
#include "platform/math/color.h"
#include "platform/object/template.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::dadivuzer {

constexpr int kBuildIndex = 7;

// One level's wheel: its knives, look and what already sits on it (angles in degrees,
// counter-clockwise from the bottom, where thrown knives arrive, at the wheel's start).
struct WheelLayout {
  int ammoCount = 5;
  sprites::WheelPattern pattern = sprites::WheelPattern::Rings;
  platform::Color light, dark;
  std::vector<float> knifeAngles;
  std::vector<float> studAngles;
};

// The wheels of the game, level 1 first, in rising difficulty.
const std::vector<WheelLayout>& Wheels();

// A wheel template built from `layout`, named `name`.
platform::Template WheelTemplate(const std::string& name, const WheelLayout& layout);

// Builds the scene into `scene` with the given wheels (the game's own by default).
void BuildDadivuZerScene(platform::Scene& scene);
void BuildDadivuZerScene(platform::Scene& scene, const std::vector<WheelLayout>& wheels);

// Registers the scene at its build index.
void RegisterDadivuZerScene(platform::SceneManager& scenes);

}  // namespace games::dadivuzer
