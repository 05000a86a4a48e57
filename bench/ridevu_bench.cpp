// One frame of RidEvu during play, headless: the session frame, the path growing five tiles a
// second, diamonds, tiles falling behind the ball, physics included. The ball is steered as a
// player would: a tap when the path ahead turns. Every minute of play (or after a fall) the
// scene is reloaded outside the timing, so the path never grows beyond a real game's.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/games_manager.h"
#include "games/arcade/ridevu/ball_controller.h"
#include "games/arcade/ridevu/scene.h"
#include "games/arcade/ridevu/trigger_checker.h"
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"

#include <cmath>
#include <set>
#include <utility>

using namespace platform;

namespace {

constexpr int kFramesPerGame = 3600;
constexpr float kLookAhead = 0.7f;  // from the ball's centre, along its way
constexpr float kTile = 1.2f;
constexpr int kFramesPerMapUpdate = 20;

using Cell = std::pair<int, int>;
Cell CellAt(Vec3 p) { return {int(std::lround(p.x / kTile)), int(std::lround(p.z / kTile))}; }

// Where the path's tiles are, read outside the timing now and then, so the player's eyes cost
// the game nothing.
std::set<Cell> PathCells() {
  std::set<Cell> cells;
  for (auto* t : FindObjectsOfType<RidEvu::TriggerChecker>())
    cells.insert(CellAt(t->transform().position()));
  return cells;
}

void BM_RidEvuFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(3);
  Engine engine;
  auto& input = engine.Get<InputSystem>();
  RidEvu::RegisterRidEvuScene(engine.scenes());
  bench::OpenFromStart(engine, RidEvu::kRidEvuScene);
  RidEvu::BallController* ball = nullptr;
  auto newGame = [&] {
    bench::PlayFromHub(engine, RidEvu::kRidEvuScene);
    ball = FindObjectOfType<RidEvu::BallController>();
    input.Inject(InputEvent::PointerDown({270, 300}));  // the run starts
  };
  newGame();
  std::set<Cell> path = PathCells();
  int frame = 0, games = 1, falls = 0;
  bool down = true;
  for (auto _ : state) {
    if (down) {
      input.Inject(InputEvent::PointerUp({270, 300}));
      down = false;
    } else if (ball && ball->started() && !ball->fellOff()) {
      const Vec3 way = ball->moveSpeed().Normalized();
      const Vec3 ahead = ball->transform().position() + way * kLookAhead;
      if (!path.contains(CellAt(ahead))) {
        input.Inject(InputEvent::PointerDown({270, 300}));
        down = true;
      }
    }
    engine.Frame(1.0f / 60);
    if (frame % kFramesPerMapUpdate == 0) {
      state.PauseTiming();
      path = PathCells();
      state.ResumeTiming();
    }
    if (++frame % kFramesPerGame == 0 || !ball || ball->fellOff()) {
      state.PauseTiming();
      falls += ball && ball->fellOff() ? 1 : 0;
      newGame();
      path = PathCells();
      down = true;
      ++games;
      state.ResumeTiming();
    }
  }
  state.counters["games"] = float(games);
  state.counters["falls"] = float(falls);
}
BENCHMARK(BM_RidEvuFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
