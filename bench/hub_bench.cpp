// One frame of the hub scene, headless (no display: the frame's logic, routines and tweens).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/hub_scenes.h"
#include "platform/resources/text_resources.h"
#include "platform/scene/engine.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace {

void BM_HubFrame(benchmark::State& state) {
  log::SetQuiet(true);
  ResetAppStatics();
  Prefs::UseMemoryStore();
  AppSettings settings;
  settings.Set("HUB_MONEY_KEY", "DEV-ONLY-money-key-not-for-prod!");  // development key
  AppSettings::SetCurrent(settings);
  TextResources::SetFolder(
      (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string());
  Engine engine;
  RegisterHubScenes(engine.scenes());
  engine.scenes().LoadNow(1);
  for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);  // past the first frames' set-up
  for (auto _ : state) engine.Frame(1.0f / 60);
  engine.scenes().UnloadAll();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
