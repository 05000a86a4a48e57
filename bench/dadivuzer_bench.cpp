// One frame of Dadivu Zer during play, headless: the session frame, the turning wheel with its
// knives and studs, knives thrown every quarter second, their contacts and pop-ups. When the
// wheel is cleared or a throw fails the level is reloaded outside the timing.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/main_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/dadivuzer/dadivu_zer.h"
#include "games/arcade/dadivuzer/scene.h"
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/util/random.h"

using namespace platform;

namespace {

constexpr int kFramesPerThrow = 15;

void BM_DadivuZerFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(11);
  Engine engine;
  auto& input = engine.Get<InputSystem>();
  games::dadivuzer::RegisterDadivuZerScene(engine.scenes());
  bench::OpenFromStart(engine, games::dadivuzer::kBuildIndex);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  // A busy wheel: the last template, with knives and studs on it.
  const int busyLevel = int(games::dadivuzer::Wheels().size()) - 1;
  auto replay = [&] {
    core::GamesManager::CurLevel = busyLevel;
    core::GamesManager::GameStarted = true;
    core::MainManager::PrevScene = games::dadivuzer::kBuildIndex;
    engine.scenes().LoadNow(games::dadivuzer::kBuildIndex);
    engine.Frame(1.0f / 60);
  };
  replay();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kFramesPerThrow == 0) {
      input.Inject(InputEvent::PointerDown({270, 300}));
    } else if (frame % kFramesPerThrow == 1) {
      input.Inject(InputEvent::PointerUp({270, 300}));
    }
    engine.Frame(1.0f / 60);
    games::dadivuzer::DadivuZer& game = *games::dadivuzer::DadivuZer::instance;
    if (games::dadivuzer::DadivuZer::GameLosed || game.knivesShooted() >= game.KnivesAmmo) {
      state.PauseTiming();
      replay();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_DadivuZerFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
