// End to end: a mission played through the hub binary, the way a player taps it, with the
// stand-in games (a point per tap) of the tool scenes from 103 on.
#include "app/hub_runner.h"
#include "platform/store/settings_store.h"

namespace {
using MissionRoadTest = test::HubTest;

// Plays the open mission from its start screen, scoring `points`, and waits for the win count.
std::string PlayMission(int points) {
  // Each command ends with a newline, so the result can be joined with other script text on both
  // sides. PlayMission(3) gives the start tap, three taps on the target, the finish tap and the
  // wait.
  std::string s = "tap PlayGameFunc\n";
  for (int i = 0; i < points; ++i) s += "tap Target\n";
  return s + "tap Finish\nwait 1.5\n";
}

TEST_F(MissionRoadTest, WinningPaysTicketsThatSurviveARestart) {
  // The tickets are looked at twice after LoadNextMission: still 0 after 1 second, then 20 after
  // 4.5 seconds in all. This is why the other scripts here wait 4.5 before they read the tickets.
  EXPECT_EQ(Hub("--headless --fast --scene 103 --script " + Script(R"(
frames 3
expect-text TicketsText 0
expect-text MoneyText $0
expect-active StartUi
expect-text StartGameTask Score 3 points!
expect-text StartGameHighscore Your Highscore 0 points
expect-text StartGameRewardName Mission 1 Reward
expect-text StartGameReward 20
)" + PlayMission(3) + R"(
expect-active WinUi
expect-text WinGameProgress You scored 3/3 points
expect-text WinGameReward 20
tap LoadNextMission
wait 1
expect-text TicketsText 0
wait 3.5
expect-text TicketsText 20
expect-text StartGameTask Score 5 points!
)")),
            0)
      << errors;
  // A new process on the same data folder, so the 20 can only come from what the first run saved.
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
expect-text TicketsText 20
expect-text GameBlanksText[0] 20/140
)")),
            0)
      << errors;
}

TEST_F(MissionRoadTest, LevelUpInTheMiniGamePaysAndStartsTheNextMission) {
  // The three missions ask for 3, 5 and 8 points and bring 90 tickets together. The level reward
  // of 22 is added only after the claim, which makes 112, and mission 4 then starts with its
  // points at 0.
  EXPECT_EQ(Hub("--headless --fast --scene 103 --script " +
                Script("frames 3\n" + PlayMission(3) + "tap LoadNextMission\nwait 4.5\n" +
                       PlayMission(5) + "tap LoadNextMission\nwait 4.5\n" + PlayMission(8) + R"(
tap LoadNextMission
wait 4.5
expect-text TicketsText 90
expect-active LevelUpWindowGO
expect-text LevelUpText Congratulations! You reached level 2
expect-text LevelUpReward 22
tap ClaimLevelUp
wait 4.5
expect-text TicketsText 112
expect-active StartUi
expect-text StartGameRewardName Mission 4 Reward
expect-text TopUiPoints 0
)")),
            0)
      << errors;
}

TEST_F(MissionRoadTest, ALevelUpLeftOpenWhenTheAppEndsIsOfferedAgainInTheHub) {
  // The same road to level 2 as in the test above, ending with the window open and nothing
  // claimed: 90 tickets are paid and 22 are still owed.
  const std::string toLevelUp = "frames 3\n" + PlayMission(3) + "tap LoadNextMission\nwait 4.5\n" +
                                PlayMission(5) + "tap LoadNextMission\nwait 4.5\n" +
                                PlayMission(8) + "tap LoadNextMission\nwait 4.5\n";
  // The script's end quits the app with the window open, as a kill or a closed window would.
  ASSERT_EQ(Hub("--headless --fast --scene 103 --script " +
                Script(toLevelUp + "expect-text LevelUpReward 22\n")),
            0)
      << errors;
  // The hub has to find the unclaimed reward in the saved state: 90 before the claim, 112 after
  // it. The offer to double is not shown here.
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
expect-text TicketsText 90
expect-active LevelUpWindowGO
expect-text LevelUpText Congratulations! You reached level 2
expect-text LevelUpReward 22
expect-inactive levelUpDoubleTickets
expect-all-tappable LevelUpWindow
tap ClaimLevelUpInMenu
wait 4
expect-text TicketsText 112
expect-inactive LevelUpWindowGO
)")),
            0)
      << errors;
  // Claimed once, paid once.
  EXPECT_EQ(Hub("--headless --fast --script " +
                Script("frames 3\nexpect-inactive LevelUpWindowGO\nexpect-text TicketsText 112\n")),
            0)
      << errors;
}

TEST_F(MissionRoadTest, TheLevelUpPaysWhatItsLabelShows) {
  // Reaching level 2 pays 22; the video offer doubles it before CLAIM, never after.
  struct Case {
    const char* name;
    // Script lines that start with the level-up window open and make the claim, each case in its
    // own order.
    const char* claim;
    // What the level-up itself must add to the 90 tickets of the three missions.
    int paid;
  };
  const Case cases[] = {
      {"doubled, then claimed", R"(
tap levelUpDoubleTickets
expect-active AdScreen
wait 2.5
tap AdClose
frames 2
expect-text LevelUpReward 44
expect-inactive levelUpDoubleTickets
tap ClaimLevelUp
)",
       44},
      {"claimed, then the offer tapped during the slide", R"(
tap ClaimLevelUp
tap levelUpDoubleTickets
frames 2
expect-inactive AdScreen
)",
       22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts as a new player. With the first case's data kept, the missions would not
    // begin again at 0 tickets and the sum below would be wrong.
    std::filesystem::remove_all(dir / "data");
    std::string toLevelUp = "frames 3\n" + PlayMission(3) + "tap LoadNextMission\nwait 4.5\n" +
                            PlayMission(5) + "tap LoadNextMission\nwait 4.5\n" + PlayMission(8) +
                            "tap LoadNextMission\nwait 4.5\nexpect-text LevelUpReward 22\n";
    // The totals are 90 + 44 = 134 when doubled first and 90 + 22 = 112 when claimed first. Videos
    // are set to 2 seconds, so the wait of 2.5 in the first case reaches the end of one.
    EXPECT_EQ(Hub("--headless --fast --scene 103 --script " +
                      Script(toLevelUp + c.claim + "wait 4.5\nexpect-text TicketsText " +
                             std::to_string(90 + c.paid) + "\n"),
                  "HUB_ADS_VIDEO_SECONDS=2"),
              0)
        << errors;
  }
}

TEST_F(MissionRoadTest, DoubleTicketsVideoWatchedToItsEndDoublesThePayment) {
  // The reward of 20 becomes 40 on the win screen before it is paid, and the offer goes away so
  // that it cannot be used twice.
  EXPECT_EQ(Hub("--headless --fast --scene 104 --script " +
                    Script("frames 3\nwait 2\n" + PlayMission(3) + R"(
tap winDoubleTickets
expect-active AdScreen
wait 2.5
tap AdClose
frames 2
expect-text WinGameReward 40
expect-inactive winDoubleTickets
tap LoadNextMission
wait 4.5
expect-text TicketsText 40
)"),
                "HUB_ADS_VIDEO_SECONDS=2"),
            0)
      << errors;
}

TEST_F(MissionRoadTest, AMissionSceneStartedOnItsOwnStillPays) {
  // No earlier scene has run in this process or on this data folder, so the mission has to set up
  // by itself all it needs to pay its 20 tickets.
  EXPECT_EQ(
      Hub("--headless --fast --scene 105 --script " + Script("frames 3\n" + PlayMission(3) + R"(
tap LoadNextMission
wait 4.5
expect-text TicketsText 20
)")),
      0)
      << errors;
}

TEST_F(MissionRoadTest, TheHubsFirstFrameOnTheNextDayShowsTheMissionsStartingAgain) {
  // This run creates the store on the day before; the progress is written after it has ended, so
  // that only the next start, a day later, can clear it.
  ASSERT_EQ(Hub("--headless --fast --frames 3 --clock 2026-03-05T12:00:00Z"), 0) << errors;
  {
    platform::SettingsStore store(dir / "data" / "settings.db");
    store.SetInt("DodaDurMission", 3);
  }
  // Only two frames pass before the check, so the hub must clear the old day's progress as it
  // starts, not some time later.
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:00:00Z --script " + Script(R"(
frames 2
expect-text GameBlanksText[0] 0/140
)")),
            0)
      << errors;
}

}  // namespace
