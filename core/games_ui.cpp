#include "core/games_ui.h"

#include <algorithm>

#include "core/main_manager.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace core {

using namespace platform;

Ref<GamesUI> GamesUI::instance;

namespace {
const bool staticsRegistered = OnAppRestart([] { GamesUI::instance = nullptr; });
// The day's base tickets when all four missions are won.
constexpr int kDayBaseTickets = 140;
}  // namespace

void GamesUI::Awake() { instance = this; }

void GamesUI::Start() {
  // The shorter list sets the limit, so extra labels or extra games are left alone.
  size_t count = std::min(GameBlanksText.size(), MainManager::miniGameIndexes.size());
  for (size_t i = 0; i < count; ++i) {
    if (!GameBlanksText[i]) continue;
    int missions = Prefs::GetInt(MainManager::miniGameIndexes[i] + "Mission", 0);
    GameBlanksText[i]->SetText(ProgressText(missions));
  }
}

std::string GamesUI::ProgressText(int missions) const {
  // The product is cut to a whole number only after both multipliers are applied: 1.5 and 1 give
  // 210.
  int total = int(MainManager::CurBonusMult() * kDayBaseTickets * MainManager::CurLevelMult());
  // Only a damaged store holds a count outside 0..4; show the nearest real day.
  int m = std::clamp(missions, 0, int(rewards.size()) - 1);
  return std::to_string(rewards[m]) + "/" + std::to_string(total);
}

void GamesUI::ChangeScene(int ind) {
  auto& scenes = Engine::Current().scenes();
  // Read before the load, while the hub is still the active scene.
  MainManager::PrevScene = scenes.activeIndex();
  scenes.LoadScene(ind);
}

}  // namespace core
