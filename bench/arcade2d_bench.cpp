// One frame of each 2D game of the More games row during play, headless, physics included:
// Apple Pen with a pen thrown every sixth of a second, Hop Dunk with the ball hopping along
// the course, Gravity Space with a flip every second and a half. A finished attempt is
// replayed outside the timing.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/support/session_run.h"

#include "core/main_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/applepen/scene.h"
#include "games/arcade/gravityspace/gravity_space_course.h"
#include "games/arcade/gravityspace/scene.h"
#include "games/arcade/hopdunk/ball_hop_dunk.h"
#include "games/arcade/hopdunk/scene.h"
#include "platform/input/input_system.h"
#include "platform/object/ref.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

// Plays `scene` frame by frame: `tapDue(frame)` says when a player's tap goes down (it is
// released a frame later); `over()` says when the attempt is finished and the scene is opened
// again, untimed.
void PlayFrames(benchmark::State& state, int scene,
                const std::function<void(SceneManager&)>& registerScene,
                const std::function<bool(int)>& tapDue, const std::function<bool()>& over) {
  bench::PrepareApp();
  Random::InitState(11);
  Engine engine;
  auto& input = engine.Get<InputSystem>();
  registerScene(engine.scenes());
  bench::OpenFromStart(engine, scene);
  auto replay = [&] {
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(scene);
    engine.Frame(kFrame);
    core::InGameUi::instance->PlayGameFunc();
    engine.Frame(kFrame);
  };
  replay();
  int frame = 0, replays = 0;
  for (auto _ : state) {
    ++frame;
    if (tapDue(frame))
      input.Inject(InputEvent::PointerDown({270, 300}));
    else if (tapDue(frame - 1))
      input.Inject(InputEvent::PointerUp({270, 300}));
    engine.Frame(kFrame);
    if (over()) {
      state.PauseTiming();
      replay();
      ++replays;
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["replays"] = float(replays);
}

void BM_ApplePenFrameDuringPlay(benchmark::State& state) {
  int frames = 0;
  // The pens that miss end the attempt at the border; a long attempt is restarted too, since
  // hit fruits fall for ever.
  PlayFrames(
      state, games::applepen::kBuildIndex, games::applepen::RegisterApplePenScene,
      [](int frame) { return frame % 10 == 1; },
      [&] { return ++frames % 1200 == 0 || !core::GamesManager::GameStarted; });
}
BENCHMARK(BM_ApplePenFrameDuringPlay)->Unit(benchmark::kMicrosecond);

void BM_HopDunkFrameDuringPlay(benchmark::State& state) {
  // A hop whenever the ball sinks below the middle of the field. The ball is looked up once an
  // attempt, as a player's eyes would not cost the game anything.
  Ref<games::hopdunk::Ball_HopDunk> found;
  auto ball = [&] {
    if (!found) found = FindObjectOfType<games::hopdunk::Ball_HopDunk>();
    return found.get();
  };
  PlayFrames(
      state, games::hopdunk::kBuildIndex, games::hopdunk::RegisterHopDunkScene,
      [&](int frame) {
        auto* b = ball();
        if (!b) return false;
        if (!b->gameStarted()) return frame % 20 == 1;
        return b->rb->position().y < -0.5f && b->rb->velocity().y < 0;
      },
      [&] { return !ball() || ball()->dead(); });
}
BENCHMARK(BM_HopDunkFrameDuringPlay)->Unit(benchmark::kMicrosecond);

void BM_GravitySpaceFrameDuringPlay(benchmark::State& state) {
  Ref<games::gravityspace::GravitySpace_Course> course;
  PlayFrames(
      state, games::gravityspace::kBuildIndex, games::gravityspace::RegisterGravitySpaceScene,
      [](int frame) { return frame % 90 == 45; },
      [&] {
        if (!course) course = FindObjectOfType<games::gravityspace::GravitySpace_Course>();
        return !course || course->crashed();
      });
}
BENCHMARK(BM_GravitySpaceFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
