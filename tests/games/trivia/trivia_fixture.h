#pragma once
// A trivia scene (build index 10) in the session frame, built around a small question list of
// the test's choosing, behind the hub and the surviving MainManager of SessionTest.
#include <string>

#include "core/session/session_fixture.h"
#include "games/trivia/game_statics.h"
#include "games/trivia/scene.h"
#include "games/trivia/trivia_game_manager.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace test {

class TriviaTest : public SessionTest {
 protected:
  // Four questions; the right answers are B, C, A and D.
  static constexpr const char* kFourQuestions = R"({"triviaObjects": [
      {"question": "Q0", "A": "a0", "B": "b0", "C": "c0", "D": "d0", "answer": "B"},
      {"question": "Q1", "A": "a1", "B": "b1", "C": "c1", "D": "d1", "answer": "C"},
      {"question": "Q2", "A": "a2", "B": "b2", "C": "c2", "D": "d2", "answer": "A"},
      {"question": "Q3", "A": "a3", "B": "b3", "C": "c3", "D": "d3", "answer": "D"}]})";

  TriviaTest() {
    engine.scenes().Register(
        games::trivia::kTriviaScene, "Trivia Quiz",
        [this](platform::Scene& s) { games::trivia::BuildTriviaScene(s, questions); });
  }

  // Loads the scene as the hub would and runs its first frame.
  void LoadTrivia() {
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(games::trivia::kTriviaScene);
    Frames(1);
    game = platform::FindObjectOfType<games::trivia::TriviaGameManager>();
  }
  // Loads the scene, taps play and lets the first question come in.
  void PlayTrivia() {
    LoadTrivia();
    core::InGameUi::instance->PlayGameFunc();
    Frames(60);
  }
  // A run that is not the first (the lifeline counts are not reset to 3).
  static void NotFirstRun(int fifty, int poll, int skip) {
    platform::Prefs::SetInt(games::trivia::GameStatics::RIGHT_ANSWER, 1);
    platform::Prefs::SetInt(games::trivia::GameStatics::FIFTY_LIFELINE_COUNT, fifty);
    platform::Prefs::SetInt(games::trivia::GameStatics::AUDIENCE_POLL_LIFELINE_COUNT, poll);
    platform::Prefs::SetInt(games::trivia::GameStatics::SKIP_LIFELINE_COUNT, skip);
  }
  static int Stored(const char* key) { return platform::Prefs::GetInt(key, -100); }
  // Whether the button at `path` takes a tap (its own flag and its groups).
  static bool Usable(const std::string& path) {
    platform::GameObject* o = platform::FindObject(path);
    auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
    return button && button->IsInteractable();
  }
  float ScaleOf(int answer) const {
    return game->answerButttons[answer]->transform().localScale().x;
  }

  std::string questions = kFourQuestions;
  games::trivia::TriviaGameManager* game = nullptr;
};

}  // namespace test
