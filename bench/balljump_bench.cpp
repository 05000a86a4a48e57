// One frame of Ball Jump during play, headless: the session frame, the walls, the ball with its
// trail, spikes and moving saws, physics included. The ball is kicked as a player would and the
// palette has one colour, so every bounce scores and play never ends.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/balljump/ball_jump_ball.h"
#include "games/arcade/balljump/ball_jump_game.h"
#include "games/arcade/balljump/scene.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"

using namespace platform;

namespace {

void BM_BallJumpFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Engine engine;
  games::balljump::RegisterBallJumpScene(engine.scenes());
  bench::OpenFromStart(engine, games::balljump::kBallJumpScene);
  auto& game = *FindObjectOfType<games::balljump::BallJumpGame>();
  game.colors.assign(5, game.colors.front());
  for (const char* saw : {"SawLeft", "SawRight"}) FindObject(saw)->SetActive(false);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  auto& ball = *FindObjectOfType<games::balljump::BallJump_Ball>();
  game.BallRB->SetGravityScale(
      games::balljump::BallJumpGame::kPlayGravity);  // as after the first tap
  for (auto _ : state) {
    // A player's tap whenever the ball sinks below the middle.
    if (ball.rb->position().y < 0 && ball.rb->velocity().y < 0) ball.AddForce();
    engine.Frame(1.0f / 60);
  }
  state.counters["lost"] = ball.gameLosed() ? 1 : 0;
  state.counters["score"] = float(core::GamesManager::Score);
}
BENCHMARK(BM_BallJumpFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
