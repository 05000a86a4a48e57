#pragma once
// The Board Drift scene (build index 6, the fifth mission game): the session frame, the road
// builder with its piece templates, the board, the camera, the screens, the shop and the
// sounds. Every layout value of the game lives in scene.cpp.
#include <vector>

#include "games/arcade/pools/spawn_chance.h"
#include "platform/math/color.h"
#include "platform/object/template.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace games::boarddrift {

constexpr int kBuildIndex = 6;

// The road pieces the builder chooses from, with their weights (the first is the straight).
std::vector<pools::SpawnChanceTemplate> RoadTemplates();
// The level-up piece.
platform::Template LevelUpTemplate();

// One board of the shop.
struct ShopBoard {
  const char* name;
  int price;
  platform::Color deck, stripe;
  int pattern;
};
const std::vector<ShopBoard>& ShopBoards();

void BuildBoardDriftScene(platform::Scene& scene);
// Registers the scene at its build index (over the stand-in).
void RegisterBoardDriftScene(platform::SceneManager& scenes);

}  // namespace games::boarddrift
