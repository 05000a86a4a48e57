// One frame of the Calculator scene during play, headless: the session frame, the problem card
// with its running timer and the keypad; every 30 frames a right answer brings the next problem.
#include <benchmark/benchmark.h>

#include "ads/ads_app_key.h"
#include "core/main_manager.h"
#include "core/reward_anim_templates.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/calculator/calculator_game.h"
#include "games/arcade/calculator/scene.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace {

// The answer of the problem on screen, looked up in the game's lists.
int ShownAnswer(const CalculatorGame& game) {
  const std::string& text = game.ProblemText->text();
  for (const auto* list : {&game.problems1, &game.problems2})
    for (const MathProblems& p : *list)
      if (p.text == text) return p.Answer;
  return 0;
}

void BM_CalculatorFrameDuringPlay(benchmark::State& state) {
  log::SetQuiet(true);
  ResetAppStatics();
  Prefs::UseMemoryStore();
  AppSettings settings;
  settings.Set(MainManager::kMoneyKeySetting, "DEV-ONLY-money-key-not-for-prod!");
  settings.Set(kAdsAppKeySetting, "0123abcde");
  AppSettings::SetCurrent(settings);
  Engine engine;
  engine.scenes().Register(0, "Start", [](Scene&) {
    auto& main = GameObject::Create("MainManager").AddComponent<MainManager>();
    main.TicketsAnim = TicketsAnimTemplate("Start");
    main.MoneyAnim = MoneyAnimTemplate("Start");
  });
  engine.scenes().Register(1, "Hub", [](Scene&) {});
  RegisterCalculatorScene(engine.scenes());
  engine.scenes().LoadNow(0);
  engine.Frame(1.0f / 60);
  engine.scenes().LoadNow(kCalculatorScene);
  engine.Frame(1.0f / 60);
  InGameUi::instance->PlayGameFunc();
  auto* game = FindObjectOfType<CalculatorGame>();
  int frame = 0;
  for (auto _ : state) {
    // Well inside the three seconds, so play goes on for the whole run.
    if (++frame % 30 == 0) game->Answer(ShownAnswer(*game));
    engine.Frame(1.0f / 60);
  }
  state.counters["score"] = float(GamesManager::Score);
}
BENCHMARK(BM_CalculatorFrameDuringPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
