// One frame of Daruz Ivozoz during play, headless: the session frame, the track built ahead and
// cleared behind, turning and travelling obstacles, 2D physics with the ball's trigger contacts,
// the camera and the menus. The ball is tapped three times a second; where it dies it is put back
// a little higher at once, so the climb goes on through every collection.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/in_game_ui.h"
#include "games/templates/daruzivozoz/player.h"
#include "games/templates/daruzivozoz/scene.h"
#include "platform/audio/audio.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/util/random.h"

using namespace platform;

namespace {

void BM_DaruzIvozozFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(5);  // the same track and turns in every run, so builds can be compared
  Engine engine;
  engine.Get<Audio>().SetSilent(true);
  games::daruzivozoz::RegisterDaruzIvozozScene(engine.scenes());
  bench::OpenFromStart(engine, games::daruzivozoz::kBuildIndex);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  engine.Frame(1.0f / 60);
  auto& player = *FindObjectOfType<games::daruzivozoz::Player>();
  int frame = 0, deaths = 0;
  for (auto _ : state) {
    if (player.isGameOver()) {
      ++deaths;
      player.HandleContinueGameplay(player.GetPosition() + Vec3{0, 0.6f, 0});
      player.Jump();
      Time::SetTimeScale(1);  // the session's result screen of the first death pauses the game
    } else if (++frame % 20 == 0) {
      player.Jump();
    }
    engine.Frame(1.0f / 60);
  }
  state.counters["height"] = player.GetPosition().y;
  state.counters["deaths"] = float(deaths);
}
// A fixed stretch of play (50 s): what a frame does depends on how far play got, so a count of
// frames chosen by speed would measure a faster build over another stretch.
BENCHMARK(BM_DaruzIvozozFrameDuringPlay)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
