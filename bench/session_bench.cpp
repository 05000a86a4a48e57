// One frame of a mission game's scene during play: the session frame (strip, hidden screens,
// level-up window, top bar, ad manager) and the placeholder play area, headless.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/placeholder/placeholder_game.h"
#include "games/placeholder/tap_target.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"

using namespace platform;

namespace {

void BM_SessionFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Engine engine;
  games::placeholder::RegisterMissionScenes(engine.scenes());
  bench::OpenFromStart(engine, 2);
  engine.Frame(1.0f / 60);
  FindObjectOfType<games::placeholder::TapTarget>()->attemptSeconds =
      1e9f;  // play for the whole run
  core::InGameUi::instance->PlayGameFunc();
  for (auto _ : state) {
    core::GamesManager::instance->AddScore(1);
    engine.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_SessionFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
