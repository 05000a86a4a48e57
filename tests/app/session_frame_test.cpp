// End to end: the session frame's own controls, the way a player reaches them in a game scene.
#include "app/hub_runner.h"

namespace {
using SessionFrameTest = test::HubTest;

TEST_F(SessionFrameTest, TheStartAndContinueScreensAreLeftByCloseOrTheBackKey) {
  struct Case {
    const char* screen;
    const char* reach;  // script lines that open the screen in scene 2
    const char* leave;
  };
  const Case cases[] = {
      {"start", "", "tap TopUiCloseBut"},
      {"start", "", "key back"},
      {"continue", "tap PlayGameFunc\ntap TopUiPauseBut\nexpect-active ContinueUi\n",
       "tap TopUiCloseBut"},
      {"continue", "tap PlayGameFunc\ntap TopUiPauseBut\nexpect-active ContinueUi\n", "key back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " screen, " + c.leave);
    EXPECT_EQ(
        Hub("--headless --fast --script " +
            Script(std::string("frames 3\ntap ChangeScene(2)\nframes 3\n") + c.reach + c.leave +
                   "\nframes 3\nexpect-active GamesUI\nexpect-inactive GamesManager\n")),
        0)
        << errors;
  }
}

TEST_F(SessionFrameTest, TheBackKeyWhilePlayingPausesAndTheContinueScreenResumes) {
  EXPECT_EQ(Hub("--headless --fast --scene 2 --script " + Script(R"(
frames 3
tap PlayGameFunc
key back
frames 2
expect-active ContinueUi
tap HideContinueUi
expect-inactive ContinueUi
expect-active TopUiPauseBut
tap Target
expect-text TopUiPoints 1
)")),
            0)
      << errors;
}

TEST_F(SessionFrameTest, AnAttemptGoingOnAfterAReloadCanBePausedAndContinued) {
  // Dadivu Zer's next wheel is a reload that continues the attempt.
  EXPECT_EQ(Hub("--headless --fast --scene 7 --script " + Script(R"(
frames 3
tap PlayGameFunc
press 270 300
release
wait 0.45
press 270 300
release
wait 0.45
press 270 300
release
wait 0.45
press 270 300
release
wait 0.45
press 270 300
release
wait 1.6
expect-active Circle2
expect-text TopUiPoints 50
expect-active TopUiPauseBut
expect-inactive TopUiCloseBut
tap TopUiPauseBut
expect-active ContinueUi
expect-text ContinueGameProgress You scored 50/50 points
tap HideContinueUi
expect-inactive ContinueUi
expect-active TopUiPauseBut
)")),
            0)
      << errors;
}

}  // namespace
