// One frame of Veduvu Zazo during play, headless: the session frame, hoops placed ahead and
// gliding, the looping ground, 2D physics with the ball's contacts on rims, triggers and the wall,
// the camera and the menus. The ball is tapped whenever it falls below a fixed height, so it flies
// on for ever through goals, rims and the ends of games (which the session's result would pause).
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/in_game_ui.h"
#include "games/templates/veduvuzazo/player_movement.h"
#include "games/templates/veduvuzazo/rim_generator.h"
#include "games/templates/veduvuzazo/scene.h"
#include "games/templates/veduvuzazo/score_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/util/random.h"

using namespace platform;

namespace {

void BM_VeduvuZazoFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Random::InitState(5);  // the same hoops in every run, so builds can be compared
  Engine engine;
  engine.Get<Audio>().SetSilent(true);
  games::veduvuzazo::RegisterVeduvuZazoScene(engine.scenes());
  bench::OpenFromStart(engine, games::veduvuzazo::kBuildIndex);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  engine.Frame(1.0f / 60);
  auto& movement = *FindObjectOfType<games::veduvuzazo::PlayerMovement>();
  auto& body = *movement.GetComponent<Rigidbody2D>();
  movement.Jump();
  for (auto _ : state) {
    if (movement.transform().position().y < 0.3f && body.velocity().y < 0) movement.Jump();
    Time::SetTimeScale(1);
    engine.Frame(1.0f / 60);
  }
  state.counters["hoops"] =
      float(FindObjectOfType<games::veduvuzazo::RimGenerator>()->rimSpawnIndex());
  state.counters["score"] = float(FindObjectOfType<games::veduvuzazo::ScoreController>()->Score());
}
// A fixed stretch of play (50 s): what a frame does depends on how far play got, so a count of
// frames chosen by speed would measure a faster build over another stretch.
BENCHMARK(BM_VeduvuZazoFrameDuringPlay)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
