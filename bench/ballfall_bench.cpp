// One frame of the ball-fall game during play, headless: the session frame, the falling ball
// with its parachute taps, turning and sliding obstacles, rings closing, ring groups recycled
// and shattered pieces flying, physics included. The gauge is kept full, so the ball smashes
// through every obstacle and play never ends; every minute the scene is reloaded outside the
// timing.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/games_manager.h"
#include "games/arcade/ballfall/ball.h"
#include "games/arcade/ballfall/scene.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"

using namespace platform;

namespace {

constexpr int kFramesPerGame = 3600;

void BM_BallFallFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(3);
  Engine engine;
  games::ballfall::RegisterBallFallScene(engine.scenes());
  bench::OpenFromStart(engine, games::ballfall::kBallFallScene);
  games::ballfall::Ball* ball = nullptr;
  auto newGame = [&] {
    bench::PlayFromHub(engine, games::ballfall::kBallFallScene);
    ball = FindObjectOfType<games::ballfall::Ball>();
  };
  newGame();
  int frame = 0, games = 1, deaths = 0;
  for (auto _ : state) {
    ball->CurFeverVal = 1;
    engine.Frame(1.0f / 60);
    if (++frame % kFramesPerGame == 0 || ball->dead()) {
      state.PauseTiming();
      deaths += ball->dead() ? 1 : 0;
      newGame();
      ++games;
      state.ResumeTiming();
    }
  }
  state.counters["games"] = float(games);
  state.counters["deaths"] = float(deaths);
  state.counters["score"] = float(core::GamesManager::Score);
}
BENCHMARK(BM_BallFallFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
