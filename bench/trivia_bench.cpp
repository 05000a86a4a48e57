// One frame of the trivia scene during play, headless: the session frame, the question panel
// and its entry animations; every four seconds a right answer, its result panel and the next
// question. The test ad network has no ads to give, so no interstitial pauses the run.
#include <benchmark/benchmark.h>

#include "bench/support/session_run.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/trivia/scene.h"
#include "games/trivia/trivia_game_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"

using namespace platform;

namespace {

void BM_TriviaFrameDuringPlay(benchmark::State& state) {
  bench::PrepareApp();
  Engine engine;
  AdMediationSettings noAds;
  noAds.fillRate = 0;
  engine.Get<AdMediation>().SetSettings(noAds);
  games::trivia::RegisterTriviaScene(engine.scenes());
  bench::OpenFromStart(engine, games::trivia::kTriviaScene);
  engine.Frame(1.0f / 60);
  core::InGameUi::instance->PlayGameFunc();
  auto* game = FindObjectOfType<games::trivia::TriviaGameManager>();
  int frame = 0;
  for (auto _ : state) {
    // Answered a second after the question came in; next a second after its result panel.
    int step = ++frame % 240;
    if (step == 60) game->OnClickAnswerButton(game->currentRightAnswerButtonIndex);
    if (step == 240 - 1) game->OnClickNext();
    engine.Frame(1.0f / 60);
  }
  state.counters["score"] = float(core::GamesManager::Score);
}
BENCHMARK(BM_TriviaFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
