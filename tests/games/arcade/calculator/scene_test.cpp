// The Calculator scene as built: its authored problem lists, the keypad that answers them, where
// the keypad sits, and the session it plays in.
#include "games/arcade/calculator/scene.h"

#include <set>

#include "core/session/session_fixture.h"
#include "games/arcade/calculator/calculator_game.h"
#include "platform/render/screen.h"
#include "platform/scene/find.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_walk.h"
#include "problem_arithmetic.h"

using namespace platform;

namespace {

// Loads the scene as if entered from the hub and runs one frame before looking up the game. The
// pointer belongs to that load, so a test that reloads the scene has to look the game up again.
class CalculatorSceneTest : public test::SessionTest {
 protected:
  CalculatorSceneTest() {
    games::calculator::RegisterCalculatorScene(engine.scenes());
    core::MainManager::PrevScene = 1;
    engine.scenes().LoadNow(games::calculator::kCalculatorScene);
    Frames(1);
    game = FindObjectOfType<games::calculator::CalculatorGame>();
  }
  // The numbers of the keypad's answer buttons, read from their names and checked against
  // their captions.
  std::set<int> KeypadNumbers() {
    std::set<int> numbers;
    ForEachObject([&](GameObject& o) {
      const std::string& name = o.name();
      if (name.rfind("Answer(", 0) != 0 || !o.GetComponent<Button>()) return;
      // The prefix is 7 characters long and stoi stops at the closing parenthesis, so "Answer(12)"
      // gives 12.
      int n = std::stoi(name.substr(7));
      EXPECT_EQ(TextOf(name + "/Caption"), std::to_string(n));
      numbers.insert(n);
    });
    return numbers;
  }
  games::calculator::CalculatorGame* game = nullptr;
};

TEST_F(CalculatorSceneTest, RegisteredAtItsBuildIndex) {
  EXPECT_EQ(engine.scenes().SceneName(games::calculator::kCalculatorScene), "Calculator");
  // Pins the number itself; the name check above would pass at another index too.
  EXPECT_EQ(games::calculator::kCalculatorScene, 9);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(core::GamesManager::instance->gameName, "Calculator");
  EXPECT_FALSE(core::GamesManager::instance->SaveScoreAfterSceneReload);
  EXPECT_EQ(TextOf("StartGameTask"), "Score 5 points!");
}

TEST_F(CalculatorSceneTest, EveryAuthoredAnswerIsRightAndOnTheKeypad) {
  ASSERT_NE(game, nullptr);
  std::set<int> keypad = KeypadNumbers();
  EXPECT_EQ(keypad.size(), 20u);
  EXPECT_GE(game->problems1.size(), 40u);
  EXPECT_GE(game->problems2.size(), 40u);
  // One set spans both lists, so a problem repeated across them fails just like one repeated
  // within a list.
  std::set<std::string> texts;
  for (int list = 1; list <= 2; ++list) {
    for (const games::calculator::MathProblems& p : list == 1 ? game->problems1 : game->problems2) {
      SCOPED_TRACE(p.text);
      EXPECT_TRUE(texts.insert(p.text).second) << "shown twice";
      auto shape = test::ProblemArithmetic::Evaluate(p.text);
      ASSERT_TRUE(shape) << "not a problem";
      EXPECT_EQ(shape->value, p.Answer);
      EXPECT_TRUE(keypad.count(p.Answer)) << "no button for " << p.Answer;
      if (list == 1) {
        EXPECT_EQ(shape->operations, 1) << "easy problems have one operation";
        EXPECT_LE(shape->largestNumber, 20) << "easy problems use small numbers";
      } else {
        // Leaves no overlap with the easy rule: one operation on numbers up to 20 cannot pass
        // here.
        EXPECT_TRUE(shape->operations >= 2 || shape->largestNumber > 20)
            << "hard problems have two operations or larger numbers";
      }
    }
  }
}

TEST_F(CalculatorSceneTest, ArithmeticCheckerRejectsWhatIsNoProblem) {
  // The empty text and "3 +" lack a number, 7 ÷ 2 leaves a remainder, and "(4 + 1" is not closed.
  // "4 ? 1" and "2 3" give a first number but stop with text left over.
  for (const char* text : {"", "3 +", "7 ÷ 2", "(4 + 1", "4 ? 1", "2 3"})
    EXPECT_FALSE(test::ProblemArithmetic::Evaluate(text)) << text;
  // Multiplication binds first, so this is 20 − 15 = 5; working strictly left to right would give
  // 85. The minus is the typographic sign, since the checker does not take a plain hyphen.
  auto shape = test::ProblemArithmetic::Evaluate("20 − 3 × 5");
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->value, 5);
  EXPECT_EQ(shape->operations, 2);
  EXPECT_EQ(shape->largestNumber, 20);
  // Equal precedence runs left to right, 9 × 2; taking the product first would divide 81 by 18,
  // which is not whole.
  EXPECT_EQ(test::ProblemArithmetic::Evaluate("81 ÷ 9 × 2")->value, 18);
  EXPECT_EQ(test::ProblemArithmetic::Evaluate("(17 − 8) × 2")->value, 18);
}

TEST_F(CalculatorSceneTest, KeypadStaysOutOfTheTopFifthOfTheScreen) {
  core::InGameUi::instance->PlayGameFunc();
  Frames(1);
  const float topFifth = 0.8f * float(Screen::height());
  int keys = 0;
  ForEachObject([&](GameObject& o) {
    if (o.name().rfind("Answer(", 0) != 0 || !o.activeInHierarchy()) return;
    ScreenRect r = ScreenBounds(o);
    EXPECT_LT(r.y + r.height, topFifth) << o.name();
    EXPECT_GT(r.y, 0) << o.name();
    ++keys;
  });
  // Without this count the bounds checks would also pass with no key active.
  EXPECT_EQ(keys, 20);
}

TEST_F(CalculatorSceneTest, RetryAfterALossStartsAfreshBehindTheStartScreen) {
  core::InGameUi::instance->PlayGameFunc();
  // Two points stay below the goal of five, so the timeout is a loss, and being non-zero they show
  // that the reload resets the score.
  core::GamesManager::instance->AddScore(2);
  Frames(3 * 60 + 5);
  ASSERT_TRUE(Active("LoseUi"));
  core::InGameUi::instance->ReloadLevel();
  Frames(2);
  EXPECT_TRUE(Active("StartUi"));
  EXPECT_EQ(core::GamesManager::Score, 0);
  EXPECT_EQ(FindObjectOfType<games::calculator::CalculatorGame>()->solvedProblems(), 1);
}

}  // namespace
