// One frame of RidEvu during play, headless: the session frame, the path laid ahead of the ball,
// diamonds, tiles falling behind the ball, physics included. The ball is steered as a player
// would: a tap when the path ahead turns.
//   FrameDuringPlay: every minute of play (or after a fall) the scene is reloaded outside the
//   timing.
//   FrameAfterMinutes/N: N minutes of one run are played outside the timing, then its frames are
//   timed as the run goes on, so a path that grew with the run's length shows here.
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

constexpr int kFramesPerMinute = 3600;
constexpr float kLookAhead = 0.7f;  // from the ball's centre, along its way
constexpr float kTile = 1.2f;
constexpr int kFramesPerMapUpdate = 20;

using Cell = std::pair<int, int>;
Cell CellAt(Vec3 p) { return {int(std::lround(p.x / kTile)), int(std::lround(p.z / kTile))}; }

// Plays RidEvu as a player who taps where the path turns. Where the path's tiles are is read
// now and then, outside the timing, so the player's eyes cost the game nothing.
class Player {
 public:
  explicit Player(benchmark::State& state) : state_(state), input_(engine_.Get<InputSystem>()) {
    games::ridevu::RegisterRidEvuScene(engine_.scenes());
    bench::OpenFromStart(engine_, games::ridevu::kRidEvuScene);
    NewGame();
  }

  // A fresh run, started with a tap.
  void NewGame() {
    bench::PlayFromHub(engine_, games::ridevu::kRidEvuScene);
    ball_ = FindObjectOfType<games::ridevu::BallController>();
    input_.Inject(InputEvent::PointerDown({270, 300}));
    down_ = true;
    frame_ = 0;
    ReadPath();
  }

  // One frame: the tap that the path asks for, then the engine's frame. Inside the timing, the
  // look at the path is left out of it.
  void Frame(bool timed = true) {
    if (down_) {
      input_.Inject(InputEvent::PointerUp({270, 300}));
      down_ = false;
    } else if (ball_ && ball_->started() && !ball_->fellOff()) {
      const Vec3 way = ball_->moveSpeed().Normalized();
      const Vec3 ahead = ball_->transform().position() + way * kLookAhead;
      if (!path_.contains(CellAt(ahead))) {
        input_.Inject(InputEvent::PointerDown({270, 300}));
        down_ = true;
      }
    }
    engine_.Frame(1.0f / 60);
    if (++frame_ % kFramesPerMapUpdate != 0) return;
    if (timed) state_.PauseTiming();
    ReadPath();
    if (timed) state_.ResumeTiming();
  }

  bool fell() const { return !ball_ || ball_->fellOff(); }
  // How far along the path the ball is (x and z grow as it goes): the same in every run.
  float along() const {
    if (!ball_) return 0;
    const Vec3 at = ball_->transform().position();
    return at.x + at.z;
  }
  int frame() const { return frame_; }

 private:
  void ReadPath() {
    path_.clear();
    for (auto* t : FindObjectsOfType<games::ridevu::TriggerChecker>())
      path_.insert(CellAt(t->transform().position()));
  }

  benchmark::State& state_;
  Engine engine_;
  InputSystem& input_;
  games::ridevu::BallController* ball_ = nullptr;
  std::set<Cell> path_;
  int frame_ = 0;
  bool down_ = false;
};

void BM_RidEvuFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(3);
  Player player(state);
  int games = 1, falls = 0;
  for (auto _ : state) {
    player.Frame();
    if (player.frame() >= kFramesPerMinute || player.fell()) {
      state.PauseTiming();
      falls += player.fell() ? 1 : 0;
      player.NewGame();
      ++games;
      state.ResumeTiming();
    }
  }
  state.counters["games"] = float(games);
  state.counters["falls"] = float(falls);
  state.counters["along"] = player.along();
}
// A fixed stretch of play (50 s): what a frame does depends on how far play got, so a count of
// frames chosen by speed would measure a faster build over another stretch.
BENCHMARK(BM_RidEvuFrameDuringPlay)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_RidEvuFrameAfterMinutes(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(3);
  const int warmUp = int(state.range(0)) * kFramesPerMinute;
  Player player(state);
  int falls = 0;
  // Plays on from a fresh run (after a fall) until it has lasted the warm-up.
  auto warmUpRun = [&] {
    while (player.frame() < warmUp) {
      player.Frame(false);
      if (player.fell()) {
        ++falls;
        player.NewGame();
      }
    }
  };
  warmUpRun();
  for (auto _ : state) {
    player.Frame();
    if (player.fell()) {
      state.PauseTiming();
      ++falls;
      player.NewGame();
      warmUpRun();
      state.ResumeTiming();
    }
  }
  state.counters["falls"] = float(falls);
}
BENCHMARK(BM_RidEvuFrameAfterMinutes)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
