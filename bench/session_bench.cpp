// One frame of a mission game's scene during play: the session frame (strip, hidden screens,
// level-up window, top bar, ad manager) and the placeholder play area, headless.
#include <benchmark/benchmark.h>

#include "ads/ads_app_key.h"
#include "core/main_manager.h"
#include "core/reward_anim_templates.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/placeholder/placeholder_game.h"
#include "games/placeholder/tap_target.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace {

void BM_SessionFrameDuringPlay(benchmark::State& state) {
  log::SetQuiet(true);
  ResetAppStatics();
  Prefs::UseMemoryStore();
  AppSettings settings;
  settings.Set(MainManager::kMoneyKeySetting, "DEV-ONLY-money-key-not-for-prod!");
  settings.Set(kAdsAppKeySetting, "0123abcde");
  AppSettings::SetCurrent(settings);
  Engine engine;
  engine.scenes().Register(0, "Start", [](Scene&) {
    auto& main = GameObject::Create("MainManager").AddComponent<MainManager>();
    main.TicketsAnim = TicketsAnimTemplate("Start");
    main.MoneyAnim = MoneyAnimTemplate("Start");
  });
  engine.scenes().Register(1, "Hub", [](Scene&) {});
  placeholder::RegisterMissionScenes(engine.scenes());
  engine.scenes().LoadNow(0);
  engine.Frame(1.0f / 60);
  engine.scenes().LoadNow(2);
  engine.Frame(1.0f / 60);
  FindObjectOfType<placeholder::TapTarget>()->attemptSeconds = 1e9f;  // play for the whole run
  InGameUi::instance->PlayGameFunc();
  for (auto _ : state) {
    GamesManager::instance->AddScore(1);
    engine.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_SessionFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
