// One frame of Dodod Eva during play, headless: the session frame, the hopping ball quickening
// to its cap, tiles rising and sinking, physics included. The ball is steered onto each next
// tile as a perfect drag would; every minute of play the scene is reloaded outside the timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

#include "bench/support/session_run.h"

#include "core/session/games_manager.h"
#include "games/arcade/dododeva/dodod_eva_ball.h"
#include "games/arcade/dododeva/dodod_eva_manager.h"
#include "games/arcade/dododeva/scene.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"

using namespace platform;
using games::dododeva::DododEva_Manager;

namespace {

constexpr int kFramesPerGame = 3600;

void BM_DododEvaFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(3);
  Engine engine;
  games::dododeva::RegisterDododEvaScene(engine.scenes());
  bench::OpenFromStart(engine, games::dododeva::kDododEvaScene);
  games::dododeva::DododEva_Ball* ball = nullptr;
  std::map<int, float> padX;  // by row: where the pads are
  int seenScore = -1;
  auto newGame = [&] {
    bench::PlayFromHub(engine, games::dododeva::kDododEvaScene);
    ball = FindObjectOfType<games::dododeva::DododEva_Ball>();
    seenScore = -1;
  };
  newGame();
  int frame = 0, games = 1, falls = 0;
  for (auto _ : state) {
    if (core::GamesManager::Score != seenScore) {  // a landing laid a tile: learn where it is
      seenScore = core::GamesManager::Score;
      padX.clear();
      for (GameObject* pad : FindAllWithTag(DododEva_Manager::kBlockTag)) {
        const Vec3 at = pad->transform().position();
        padX[int(std::lround(at.z / DododEva_Manager::kRowStep))] = at.x;
      }
    }
    // The row the current hop lands on.
    const float row = ball->transform().position().z / DododEva_Manager::kRowStep;
    const int nextRow = int(std::lround(row)) + (ball->hopPhase() < 0.5f ? 1 : 0);
    if (auto it = padX.find(nextRow); it != padX.end()) ball->xPos = it->second;
    engine.Frame(1.0f / 60);
    if (++frame % kFramesPerGame == 0 || ball->lost()) {
      state.PauseTiming();
      falls += ball->lost() ? 1 : 0;
      newGame();
      ++games;
      state.ResumeTiming();
    }
  }
  state.counters["games"] = float(games);
  state.counters["falls"] = float(falls);
  state.counters["score"] = float(core::GamesManager::Score);
}
BENCHMARK(BM_DododEvaFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
