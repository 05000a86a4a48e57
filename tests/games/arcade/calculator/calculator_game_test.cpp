// The Calculator's rules, played in its own scene inside the session frame: the timer, right and
// wrong answers, the result screen the score decides, and the way problems are picked from the
// two lists.
#include "games/arcade/calculator/calculator_game.h"

#include <functional>
#include <set>

#include "core/session/session_fixture.h"
#include "games/arcade/calculator/scene.h"
#include "platform/scene/find.h"
#include "platform/ui/button.h"
#include "platform/util/log.h"
#include "platform/util/random.h"

using namespace platform;

namespace {

class CalculatorGameTest : public test::SessionTest {
 protected:
  CalculatorGameTest() { games::calculator::RegisterCalculatorScene(engine.scenes()); }

  // Loads the scene from the hub; `edit` may change the game's lists before it starts.
  void Load(const std::function<void(games::calculator::CalculatorGame&)>& edit = {}) {
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(games::calculator::kCalculatorScene);
    game = FindObjectOfType<games::calculator::CalculatorGame>();
    ASSERT_NE(game, nullptr);
    if (edit) edit(*game);
    Frames(1);
  }
  void LoadAndPlay(const std::function<void(games::calculator::CalculatorGame&)>& edit = {}) {
    Load(edit);
    core::InGameUi::instance->PlayGameFunc();
  }
  void Tap(const std::string& name) {
    GameObject* o = FindObject(name);
    ASSERT_NE(o, nullptr) << "no active " << name;
    o->GetComponent<Button>()->onClick.Invoke();
  }
  // The list the shown problem comes from (1 or 2) and its answer; 0 when it is in neither.
  std::pair<int, int> Shown() const {
    std::string text = game->ProblemText->text();
    for (auto& p : game->problems1)
      if (p.text == text) return {1, p.Answer};
    for (auto& p : game->problems2)
      if (p.text == text) return {2, p.Answer};
    return {0, 0};
  }
  // Taps the keypad button of the shown problem's answer.
  void AnswerRight() { Tap("Answer(" + std::to_string(Shown().second) + ")"); }
  float Fill() const { return game->Slider->fillAmount(); }

  games::calculator::CalculatorGame* game = nullptr;
};

// Lists whose problems are told apart by text, so the index on screen can be read back.
std::vector<games::calculator::MathProblems> Numbered(const std::string& prefix, int count) {
  std::vector<games::calculator::MathProblems> list;
  for (int i = 0; i < count; ++i) list.push_back({prefix + std::to_string(i), i + 1});
  return list;
}

TEST_F(CalculatorGameTest, ProblemIsUpFromTheStartAndItsTimerWaitsForPlay) {
  Load();
  EXPECT_TRUE(Active("StartUi"));
  EXPECT_EQ(Shown().first, 1);
  EXPECT_EQ(game->solvedProblems(), 1);
  // The first step takes the scene's first frame; from then on the clock stands still.
  float fill = Fill();
  EXPECT_NEAR(fill, 1, 0.01f);
  Frames(10 * 60);
  EXPECT_FLOAT_EQ(Fill(), fill);
  // Nothing counts before the play tap: neither a right nor a wrong answer.
  AnswerRight();
  Tap("Answer(" + std::to_string(Shown().second % 20 + 1) + ")");
  EXPECT_EQ(core::GamesManager::Score, 0);
  EXPECT_EQ(game->solvedProblems(), 1);
  EXPECT_FALSE(Active("LoseUi"));
}

TEST_F(CalculatorGameTest, TimerEmptiesOverThreeSecondsThenEndsTheAttempt) {
  LoadAndPlay();
  Frames(90);
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  Frames(85);
  EXPECT_FALSE(Active("LoseUi"));
  EXPECT_GT(Fill(), 0);
  Frames(10);
  EXPECT_TRUE(Active("LoseUi"));
  EXPECT_EQ(TextOf("LoseGameProgress"), "You scored 0/5 points");
}

TEST_F(CalculatorGameTest, RightAnswerScoresAndBringsTheNextProblemWithAFullTimer) {
  LoadAndPlay();
  Frames(150);  // 2.5 s of the first problem's 3 used
  int firstIndex = game->curProblemInd();
  AnswerRight();
  EXPECT_EQ(core::GamesManager::Score, 1);
  EXPECT_EQ(TextOf("TopUiPoints"), "1");
  EXPECT_EQ(game->solvedProblems(), 2);
  EXPECT_NE(game->curProblemInd(), firstIndex);
  EXPECT_NEAR(Fill(), 1, 0.01f);  // full, less the frame it is shown in
  // The first problem's timer is gone: its 3 s pass without a result.
  Frames(60);
  EXPECT_FALSE(Active("LoseUi"));
  EXPECT_NEAR(Fill(), 2.0f / 3, 0.02f);
}

TEST_F(CalculatorGameTest, TimerRunningOutShowsTheScreenTheScoreDecides) {
  struct Case {
    int rightAnswers;
    const char* screen;
  };
  for (Case c : {Case{4, "LoseUi"}, Case{5, "WinUi"}, Case{7, "WinUi"}}) {
    SCOPED_TRACE(c.rightAnswers);
    LoadAndPlay();
    for (int i = 0; i < c.rightAnswers; ++i) AnswerRight();
    Frames(3 * 60 + 5);
    EXPECT_TRUE(Active(c.screen));
  }
}

TEST_F(CalculatorGameTest, WrongAnswerEndsAtOnceOnTheScreenTheScoreDecides) {
  struct Case {
    int rightAnswers;
    const char* screen;
    const char* progressLabel;
    const char* progress;
  };
  for (Case c : {Case{0, "LoseUi", "LoseGameProgress", "You scored 0/5 points"},
                 Case{3, "LoseUi", "LoseGameProgress", "You scored 3/5 points"},
                 Case{5, "WinUi", "WinGameProgress", "You scored 5/5 points"},
                 Case{6, "WinUi", "WinGameProgress", "You scored 6/5 points"}}) {
    SCOPED_TRACE(c.rightAnswers);
    LoadAndPlay();
    for (int i = 0; i < c.rightAnswers; ++i) AnswerRight();
    log::Capture capture;
    Tap("Answer(" + std::to_string(Shown().second % 20 + 1) + ")");
    EXPECT_TRUE(Active(c.screen));
    EXPECT_EQ(TextOf(c.progressLabel), c.progress);
    // The problem's timer still runs out later; the session shows no second result.
    Frames(4 * 60);
    EXPECT_EQ(capture.Count("RequestIntersectional"), 1);
    EXPECT_FALSE(Active(std::string(c.screen) == "WinUi" ? "LoseUi" : "WinUi"));
  }
}

TEST_F(CalculatorGameTest, EightRightAnswersMoveOnToTheHardListWithTheStepCarriedOver) {
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Random::InitState(seed);
    LoadAndPlay([](games::calculator::CalculatorGame& g) {
      g.problems1 = Numbered("easy ", 10);
      g.problems2 = Numbered("hard ", 5);
    });
    EXPECT_EQ(Shown().first, 1);
    for (int right = 1; right <= 12; ++right) {
      int previous = game->curProblemInd();
      game->Answer(Shown().second);
      // Problems 1 to 8 are easy, 9 on hard; each index steps 1 to 3 on from the one before,
      // across the switch too, modulo the length of the list it lands in.
      int problem = right + 1;
      int list = problem <= 8 ? 1 : 2, count = problem <= 8 ? 10 : 5;
      EXPECT_EQ(game->solvedProblems(), problem);
      ASSERT_EQ(Shown().first, list) << "problem " << problem;
      EXPECT_EQ(game->ProblemText->text(),
                (list == 1 ? "easy " : "hard ") + std::to_string(game->curProblemInd()));
      int step = ((game->curProblemInd() - previous) % count + count) % count;
      EXPECT_TRUE(step >= 1 && step <= 3)
          << "problem " << problem << ": from " << previous << " to " << game->curProblemInd();
    }
    EXPECT_EQ(core::GamesManager::Score, 12);
  }
}

TEST_F(CalculatorGameTest, OneProblemListShowsItAgainAfterEveryRightAnswer) {
  LoadAndPlay([](games::calculator::CalculatorGame& g) {
    g.problems1 = {{"2 + 2", 4}};
    g.problems2 = {{"3 × 3", 9}};
  });
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(game->ProblemText->text(), "2 + 2");
    Tap("Answer(4)");
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(game->ProblemText->text(), "3 × 3");
    Tap("Answer(9)");
  }
  EXPECT_EQ(core::GamesManager::Score, 11);
  EXPECT_FALSE(Active("LoseUi"));
}

TEST_F(CalculatorGameTest, EmptyListIsReportedAndShowsNothing) {
  log::Capture capture;
  Load([](games::calculator::CalculatorGame& g) { g.problems1.clear(); });
  EXPECT_EQ(capture.Count("CalculatorGame: a problem list is empty"), 1);
  EXPECT_EQ(game->ProblemText->text(), "");
  core::InGameUi::instance->PlayGameFunc();
  Frames(5 * 60);
  EXPECT_FALSE(Active("LoseUi"));
}

}  // namespace
