// One frame of the hub scene, headless (no display: the frame's logic, routines and tweens).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/hub_features.h"
#include "core/hub_scenes.h"
#include "platform/resources/text_resources.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"
#include "rewards/lotto_ui_builder.h"
#include "rewards/spin_wheel_builder.h"

using namespace platform;

namespace {

// A fresh app with the development money key, the app's resources and an empty store.
void StartApp() {
  log::SetQuiet(true);
  ResetAppStatics();
  Prefs::UseMemoryStore();
  AppSettings settings;
  settings.Set("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!");  // development key
  AppSettings::SetCurrent(settings);
  TextResources::SetFolder(
      (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string());
}

void BM_HubFrame(benchmark::State& state) {
  StartApp();
  Engine engine;
  core::RegisterHubScenes(engine.scenes());
  engine.scenes().LoadNow(1);
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);  // past the first frames' set-up
  for (auto _ : state) engine.Frame(1.0f / 60);
  engine.scenes().UnloadAll();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

// The hub with its wheel turning (spun again as soon as a reward is paid) and the lotto panel
// open on its board.
void BM_HubFrameWheelSpinningLottoOpen(benchmark::State& state) {
  StartApp();
  Prefs::SetInt(rewards::SpinWheel::kFreeSpinsKey, 1 << 30);
  core::RegisterHubFeature("SpinWheelButton", rewards::BuildHubSpinWheel);
  core::RegisterHubFeature("LottoButton", rewards::BuildHubLotto);
  Engine engine;
  core::RegisterHubScenes(engine.scenes());
  engine.scenes().LoadNow(1);
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
  rewards::SpinWheel::instance->ShowSpinWheel();
  rewards::LottoUi::instance->ShowLottoUi();
  for (auto _ : state) {
    if (!rewards::SpinWheel::instance->spinning()) rewards::SpinWheel::instance->SpinButFunc();
    engine.Frame(1.0f / 60);
  }
  engine.scenes().UnloadAll();
  core::RegisterHubFeature("SpinWheelButton", nullptr);
  core::RegisterHubFeature("LottoButton", nullptr);
}
BENCHMARK(BM_HubFrameWheelSpinningLottoOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
