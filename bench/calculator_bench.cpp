// One frame of the Calculator scene during play, headless: the session frame, the problem card
// with its running timer and the keypad; every 30 frames a right answer brings the next problem.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/calculator/calculator_game.h"
#include "games/arcade/calculator/scene.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"

using namespace platform;

namespace {

// The answer of the problem on screen, looked up in the game's lists.
int ShownAnswer(const games::calculator::CalculatorGame& game) {
  const std::string& text = game.ProblemText->text();
  for (const auto* list : {&game.problems1, &game.problems2})
    for (const games::calculator::MathProblems& p : *list)
      if (p.text == text) return p.Answer;
  return 0;
}

void BM_CalculatorFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Engine engine;
  games::calculator::RegisterCalculatorScene(engine.scenes());
  bench::OpenFromStart(engine, games::calculator::kCalculatorScene);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  auto* game = FindObjectOfType<games::calculator::CalculatorGame>();
  int frame = 0;
  for (auto _ : state) {
    // Well inside the three seconds, so play goes on for the whole run.
    if (++frame % 30 == 0) game->Answer(ShownAnswer(*game));
    engine.Frame(1.0f / 60);
  }
  state.counters["score"] = float(core::GamesManager::Score);
}
BENCHMARK(BM_CalculatorFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
