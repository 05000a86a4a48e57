// End to end: Calculator opened from the hub and played through the binary's own taps. The
// problems are drawn at random, so the test reads each one off the screen (a deliberately failed
// expectation reports what the label shows), works out its answer and replays the same seeded
// run with that answer tapped.

#include "app/hub_runner.h"
#include "games/arcade/calculator/problem_arithmetic.h"

namespace {

class CalculatorPlayTest : public test::HubTest {
 protected:
  // The script that opens the game and taps play.
  static std::string Opening() {
    std::ifstream in(std::string(HUB_SOURCE_DIR) + "/tests/app/calculator_play.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int Run(const std::string& script) {
    return Hub("--headless --fast --seed 7 --script " + Script(script));
  }
  // The problem on screen at the end of `script`, or "" when it cannot be read.
  std::string ProblemAfter(const std::string& script) {
    if (Run(script + "expect-text ProblemText ?\n") != 1) return "";
    const std::string found = "ProblemText: expected \"?\", found \"";
    size_t start = errors.find(found);
    if (start == std::string::npos) return "";
    start += found.size();
    size_t end = errors.find('"', start);
    return end == std::string::npos ? "" : errors.substr(start, end - start);
  }
  // The answer of the problem on screen at the end of `script`; 0 when there is none.
  int AnswerAfter(const std::string& script) {
    std::string problem = ProblemAfter(script);
    auto shape = test::ProblemArithmetic::Evaluate(problem);
    EXPECT_TRUE(shape) << "no problem on screen: \"" << problem << "\" " << errors;
    return shape ? shape->value : 0;
  }
  static std::string TapAnswer(int n) { return "tap Answer(" + std::to_string(n) + ")\n"; }
};

TEST_F(CalculatorPlayTest, RightAnswersScoreAndTheTimerEndsOnTheWinScreen) {
  std::string script = Opening();
  for (int i = 1; i <= 5; ++i) {
    int answer = AnswerAfter(script);
    ASSERT_NE(answer, 0);
    script += TapAnswer(answer) + "expect-text TopUiPoints " + std::to_string(i) + "\n";
  }
  EXPECT_EQ(Run(script + R"(
expect-inactive WinUi
wait 3.2
expect-active WinUi
expect-text WinGameProgress You scored 5/5 points
expect-text WinGameReward 20
tap LoadNextMission
wait 4.5
expect-text TicketsText 20
expect-active StartUi
expect-text StartGameTask Score 8 points!
)"),
            0)
      << errors;
}

TEST_F(CalculatorPlayTest, WrongAnswerEndsOnTheLoseScreen) {
  std::string script = Opening();
  int answer = AnswerAfter(script);
  ASSERT_NE(answer, 0);
  script += TapAnswer(answer);
  int wrong = AnswerAfter(script) % 20 + 1;
  // The hint stays clear of the problem card's timer bar.
  const std::string shot = (dir / "problem.png").string();
  EXPECT_EQ(Run(script + "screenshot " + shot + "\n" + TapAnswer(wrong) + R"(
frames 2
expect-active LoseUi
expect-text LoseGameProgress You scored 1/5 points
tap ReloadLevel
frames 3
expect-active StartUi
)"),
            0)
      << errors;
  ExpectPicture(shot, "calculator_problem");
}

// Switching to another window mid-attempt pauses it as the strip's pause does; nothing runs out
// meanwhile, and back in front the attempt goes on from where it was.
TEST_F(CalculatorPlayTest, AFocusLossPausesTheAttemptUntilThePlayerContinues) {
  std::string script = Opening();
  int answer = AnswerAfter(script);
  ASSERT_NE(answer, 0);
  EXPECT_EQ(Run(script + R"(
focus lost
frames 900
focus back
frames 2
expect-active ContinueUi
expect-inactive LoseUi
wait 10
expect-inactive LoseUi
tap HideContinueUi
frames 2
expect-inactive ContinueUi
)" + TapAnswer(answer) + "expect-text TopUiPoints 1\nexpect-inactive LoseUi\n"),
            0)
      << errors;
  EXPECT_EQ(Run(script + "focus lost\nwait 1\n"), 1);
  EXPECT_NE(errors.find("out of focus"), std::string::npos) << errors;
}

}  // namespace
