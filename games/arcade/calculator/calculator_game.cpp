#include "games/arcade/calculator/calculator_game.h"

#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/palette.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/util/log.h"
#include "platform/util/random.h"

namespace games::calculator {

using namespace platform;

namespace {

// The bar turns red for the last third of the time.
constexpr float kHurryFraction = 1.0f / 3;

void PlayClip(const char* name) {
  AudioSource::PlayClipAtPoint(Engine::Current().Get<Audio>().Clip(name), {});
}

}  // namespace

void CalculatorGame::Start() {
  // The problem is on screen from the scene's start; its timer stands still while the session
  // holds the scene paused behind the start screen.
  MathProblemRoutine = StartCoroutine(ShowMathProblem());
}

const std::vector<MathProblems>& CalculatorGame::CurrentList() const {
  return SolvedProblems <= kEasyProblems ? problems1 : problems2;
}

Routine CalculatorGame::ShowMathProblem() {
  const std::vector<MathProblems>& list = CurrentList();
  if (list.empty()) {
    log::Warning("CalculatorGame: a problem list is empty; no problem to show");
    co_return;
  }
  const int count = int(list.size());
  // A step of 1 to 3 never lands on the same problem in a list of more than three, and it
  // carries over when play moves on to the harder list.
  int index = CurProblemInd == -1 ? Random::Range(0, count) : CurProblemInd + Random::Range(1, 4);
  CurProblemInd = index % count;
  if (ProblemText) ProblemText->SetText(list[CurProblemInd].text);
  CurAnswer = list[CurProblemInd].Answer;

  float t = kProblemSeconds;
  while (t > 0) {
    t -= Time::deltaTime();
    if (Slider) {
      Slider->SetFillAmount(t / kProblemSeconds);
      Slider->SetColor(t / kProblemSeconds > kHurryFraction ? palette::Action : palette::Danger);
    }
    co_await NextFrame();
  }
  // After a result this asks again; the session shows one result per attempt.
  EndGame();
}

void CalculatorGame::Answer(int answer) {
  if (!core::GamesManager::GameStarted || !core::GamesManager::instance) return;
  if (answer != CurAnswer) {
    // The timer goes on; the session ignores its later result.
    PlayClip("failure");
    EndGame();
    return;
  }
  PlayClip("pop");
  // Counted before the next problem is chosen, so problems 1 to 8 are easy and 9 on hard.
  SolvedProblems += 1;
  core::GamesManager::instance->AddScore(1);
  StopCoroutine(MathProblemRoutine);
  MathProblemRoutine = StartCoroutine(ShowMathProblem());
}

void CalculatorGame::EndGame() {
  if (!core::InGameUi::instance || !core::GamesManager::instance) return;
  if (core::GamesManager::Score < core::GamesManager::instance->neededScore)
    core::InGameUi::instance->ShowLoseUi();
  else
    core::InGameUi::instance->ShowWinUi();
}

}  // namespace games::calculator
