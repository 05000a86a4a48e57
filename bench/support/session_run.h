#pragma once
// Set-up shared by the benchmarks of mini-game scenes: a clean app (statics, an in-memory store,
// development keys), a start scene holding the MainManager, and the game's scene opened from
// there as the hub would.
#include "ads/ads_app_key.h"
#include "core/main_manager.h"
#include "core/reward_anim_templates.h"
#include "core/session/in_game_ui.h"
#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace bench {

// Before the engine is made: quiet log, fresh statics, an in-memory store, development keys.
inline void PrepareApp() {
  platform::log::SetQuiet(true);
  platform::ResetAppStatics();
  platform::Prefs::UseMemoryStore();
  platform::AppSettings settings;
  settings.Set(core::MainManager::kMoneyKeySetting, "DEV-ONLY-money-key-not-for-prod!");
  settings.Set(ads::kAdsAppKeySetting, "0123abcde");
  platform::AppSettings::SetCurrent(settings);
}

// Registers scene 0 with the MainManager and an empty hub at 1 (the games' scenes come from the
// caller), then opens `scene` after one frame of the start scene.
inline void OpenFromStart(platform::Engine& engine, int scene) {
  engine.scenes().Register(0, "Start", [](platform::Scene&) {
    auto& main = platform::GameObject::Create("MainManager").AddComponent<core::MainManager>();
    main.TicketsAnim = core::TicketsAnimTemplate("Start");
    main.MoneyAnim = core::MoneyAnimTemplate("Start");
  });
  engine.scenes().Register(1, "Hub", [](platform::Scene&) {});
  engine.scenes().LoadNow(0);
  engine.Frame(1.0f / 60);
  engine.scenes().LoadNow(scene);
}

// A fresh attempt at `scene` as the hub starts one: loaded with the hub as the previous scene,
// one frame of its start screen, play tapped and one frame of play.
inline void PlayFromHub(platform::Engine& engine, int scene) {
  core::MainManager::PrevScene = 1;
  engine.scenes().LoadNow(scene);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  engine.Frame(1.0f / 60);
}

}  // namespace bench
