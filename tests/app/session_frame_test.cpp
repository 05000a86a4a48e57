// End to end: the session frame's own controls, the way a player reaches them in a game scene.
#include "app/hub_runner.h"

namespace {
using SessionFrameTest = test::HubTest;

TEST_F(SessionFrameTest, TheStartAndContinueScreensAreLeftByCloseOrTheBackKey) {
  // The start screen is left at once; an attempt being played only after the leave question.
  struct Case {
    std::string screen;
    std::string reach;  // script lines that open the screen in the stand-in game
    std::string leave;
  };
  const std::string pause = "tap PlayGameFunc\ntap TopUiPauseBut\nexpect-active ContinueUi\n";
  const std::string ask =
      "\nexpect-text LeaveQuestion Leave the game?\nexpect-all-tappable LeaveUi\ntap LeaveUiGo";
  const Case cases[] = {
      {"start", "", "tap TopUiCloseBut"},
      {"start", "", "key back"},
      {"continue", pause, "tap TopUiCloseBut" + ask},
      {"continue", pause, "tap BackToMenu" + ask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen + " screen, " + c.leave);
    EXPECT_EQ(Hub("--headless --fast --scene 103 --script " +
                  Script("frames 3\n" + c.reach + c.leave +
                         "\nframes 3\nexpect-active GamesUI\nexpect-inactive GamesManager\n")),
              0)
        << errors;
  }
}

TEST_F(SessionFrameTest, TheBackKeyClosesTheTopmostCardOnlyAndLeavingAnAttemptAsksFirst) {
  EXPECT_EQ(Hub("--headless --fast --scene 103 --script " + Script(R"(
frames 3
tap PlayGameFunc
tap Target
tap TopUiPauseBut
key back
frames 2
expect-inactive ContinueUi
expect-active TopUiPauseBut
tap Target
expect-text TopUiPoints 2
tap TopUiPauseBut
tap TopUiCloseBut
expect-active LeaveUi
key back
frames 2
expect-inactive LeaveUi
expect-active ContinueUi
tap BackToMenu
tap LeaveUiStay
expect-inactive LeaveUi
expect-active ContinueUi
tap HideContinueUi
tap Finish
expect-active LoseUi
expect-all-tappable
key back
frames 3
expect-active GamesUI
)")),
            0)
      << errors;
}

TEST_F(SessionFrameTest, TheTopBarComingInForTheRewardLeavesTheWinCardClear) {
  const std::string shot = (dir / "collect.png").string();
  EXPECT_EQ(Hub("--headless --fast --seed 1 --scene 103 --script " + Script(R"(
frames 3
tap PlayGameFunc
tap Target
tap Target
tap Target
tap Finish
wait 1.5
tap LoadNextMission
wait 0.6
screenshot )" + shot + "\n")),
            0)
      << errors;
  ExpectPicture(shot, "session_collect");
}

TEST_F(SessionFrameTest, TheBackKeyOnTheLevelUpWindowClaimsItsReward) {
  // Missions 1 to 3 of the stand-in (3, 5 and 8 points) bring the first level-up (30 stars).
  std::string script = "frames 3\n";
  for (int points : {3, 5, 8}) {
    script += "tap PlayGameFunc\n";
    for (int i = 0; i < points; ++i) script += "tap Target\n";
    script += "tap Finish\nwait 1.5\ntap LoadNextMission\nwait 4.5\n";
  }
  EXPECT_EQ(Hub("--headless --fast --scene 103 --script " + Script(script + R"(
expect-active LevelUpWindowGO
expect-all-tappable
key back
wait 4.5
expect-inactive LevelUpWindowGO
expect-active StartUi
)")),
            0)
      << errors;
}

TEST_F(SessionFrameTest, AWinIsNeverDroppedWithoutAQuestion) {
  // Eight points win missions 1 to 3 of the stand-in (20, 30, 40 tickets), one after the other
  // in the same data folder. The win card's Menu and the back key ask first; leave pays nothing
  // (the next case still plays mission 1), collect pays and moves to the next mission.
  std::string win = "frames 3\ntap PlayGameFunc\n";
  for (int i = 0; i < 8; ++i) win += "tap Target\n";
  win += "tap Finish\nwait 1.5\nexpect-active WinUi\nexpect-all-tappable\n";
  struct Case {
    std::string ask, tickets, answer, after;
  };
  const Case cases[] = {
      {"key back", "20", "tap LeaveUiGo\nframes 5",
       "expect-active GamesUI\nexpect-text TicketsText 0"},
      {"tap BackToMenu", "20", "tap LeaveUiStay\nwait 4.5",
       "expect-text StartGameTask Score 5 points!"},
      {"key back", "30", "tap LeaveUiStay\nwait 4.5", "expect-text StartGameTask Score 8 points!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ask + ", " + c.answer);
    EXPECT_EQ(Hub("--headless --fast --scene 103 --script " +
                  Script(win + c.ask + "\nframes 2\nexpect-text LeaveQuestion Leave without your " +
                         c.tickets + R"( tickets?
expect-text LeaveStayText COLLECT
expect-all-tappable LeaveUi
key back
frames 2
expect-inactive LeaveUi
expect-active WinUi
)" + c.ask + "\nframes 2\n" +
                         c.answer + "\n" + c.after + "\n")),
              0)
        << errors;
  }
}

TEST_F(SessionFrameTest, TheBackKeyWhilePlayingPausesAndTheContinueScreenResumes) {
  EXPECT_EQ(Hub("--headless --fast --scene 103 --script " + Script(R"(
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
  // Dadivu Zer's next wheel is a reload that continues the attempt: five knives clear the first.
  std::string clearFirstWheel = "frames 3\ntap PlayGameFunc\n";
  for (int knife = 0; knife < 5; ++knife) clearFirstWheel += "press 270 300\nrelease\nwait 0.45\n";
  EXPECT_EQ(Hub("--headless --fast --scene 7 --script " + Script(clearFirstWheel + R"(
wait 1.2
expect-active Circle2
expect-text TopUiPoints 50
expect-active TopUiPauseBut
expect-inactive TopUiCloseBut
expect-all-tappable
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

TEST_F(SessionFrameTest, EveryButtonOnEveryScreenOfTheSessionCanBeTapped) {
  // The stand-in game through each screen of its session: start, playing, paused, lose, win
  // (missions 1 to 3), the level-up window that the third win opens, and the hub it leads back
  // to. A covered or unreachable button fails the check on its screen; a screen over the game is
  // checked with the strip, which it leaves uncovered.
  auto win = [](int points) {
    std::string s = "tap PlayGameFunc\n";
    for (int i = 0; i < points; ++i) s += "tap Target\n";
    return s + "tap Finish\nwait 1.5\nexpect-all-tappable WinUi\nexpect-all-tappable TopUiStrip\n";
  };
  EXPECT_EQ(Hub("--headless --fast --scene 103 --script " + Script(R"(
frames 3
expect-all-tappable StartUi
expect-all-tappable TopUiStrip
tap PlayGameFunc
expect-all-tappable
tap TopUiPauseBut
expect-all-tappable ContinueUi
expect-all-tappable TopUiStrip
tap HideContinueUi
tap Finish
expect-all-tappable LoseUi
expect-all-tappable TopUiStrip
tap ReloadLevel
frames 3
)" + win(3) + "tap LoadNextMission\nwait 4.5\n" + win(5) + "tap LoadNextMission\nwait 4.5\n" +
                                                                   win(8) + R"(
tap LoadNextMission
wait 4.5
expect-active LevelUpWindowGO
expect-all-tappable LevelUpWindowGO
tap ClaimLevelUp
wait 4.5
expect-active StartUi
tap TopUiCloseBut
frames 3
expect-active GamesUI
expect-all-tappable
)")),
            0)
      << errors;
}

}  // namespace
