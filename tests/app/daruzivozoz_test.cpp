// End to end: Daruz Ivozoz opened from the hub and played through the automation script: its
// start screen, a game to the result screen, a revive by video and a second end, its menus.
#include "app/hub_runner.h"
#include "platform/store/prefs.h"

namespace {
using DaruzIvozozTest = test::HubTest;

// Twelve taps a third of a second apart at the middle of the screen.
std::string Taps() {
  std::string s;
  for (int i = 0; i < 12; ++i) s += "press 270 400\nrelease\nframes 20\n";
  return s;
}

std::string Replace(std::string s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
  return s;
}

TEST_F(DaruzIvozozTest, FromTheHubThroughTheStartScreenToTheResult) {
  // No ad fills (no video, no interstitial), so a death ends the attempt at once.
  EXPECT_EQ(Hub("--headless --fast --seed 1 --script " + Script(R"(
frames 3
tap ChangeScene(3)
frames 3
expect-active StartUi
expect-text StartGameTask Score 5 points!
expect-all-tappable StartUi
tap PlayGameFunc
frames 3
expect-all-tappable
)" + Taps() + R"(
wait 1
expect-active LoseUi
expect-text LoseGameProgress You scored 2/5 points
expect-text _bestScoreText 2
expect-all-tappable LoseUi
)"),
                "HUB_ADS_FILL_RATE=0"),
            0)
      << errors;
}

TEST_F(DaruzIvozozTest, AReviveByVideoHangsTheBallAtItsLastChangerAndTheNextDeathEnds) {
  std::string shot = (dir / "daruzivozoz.png").string();
  std::string script =
      Replace(test::ReadSource("tests/app/daruzivozoz_revive.txt"), "TAPS\n", Taps());
  script = Replace(script, "SHOT", shot);
  EXPECT_EQ(Hub("--headless --fast --scene 3 --seed 1 --script " + Script(script),
                "HUB_ADS_VIDEO_SECONDS=1 HUB_ADS_INTERSTITIAL_SECONDS=1"),
            0)
      << errors;
  ExpectPicture(shot,
                "daruzivozoz");  // the four play colours side by side on the changer and the ring
}

TEST_F(DaruzIvozozTest, ADeclinedReviveEndsOnTheGameOverBarAndTheSessionsResult) {
  // The session's card lies over the game's bars: nothing on the screen but the card's buttons
  // can be tapped, and the bars' restart is out of reach.
  const std::string lose = (dir / "lose.png").string();
  EXPECT_EQ(Hub("--headless --fast --scene 3 --seed 1 --script " +
                    Script("frames 3\ntap PlayGameFunc\nframes 3\n" + Taps() + R"(
tap _skipButton
wait 1.5
tap AdClose
frames 3
expect-active LoseUi
expect-text LoseGameProgress You scored 2/5 points
expect-all-tappable
screenshot )" + lose + R"(
press 435 180
release
frames 5
expect-active LoseUi
tap ReloadLevel
frames 5
expect-active StartUi
)"),
                "HUB_ADS_INTERSTITIAL_SECONDS=1"),
            0)
      << errors;
  ExpectPicture(lose, "daruzivozoz_lose");
}

TEST_F(DaruzIvozozTest, PauseSoundSwitchesCreditsSettingsAndExit) {
  // One back press, one handler: the topmost menu or card closes and nothing else happens.
  EXPECT_EQ(Hub("--headless --fast --scene 3 --script " + Script(R"(
frames 3
tap _creditButton
wait 0.3
expect-all-tappable CreditMenu
key back
frames 3
expect-active StartUi
tap PlayGameFunc
frames 3
tap _sfxButton
tap _creditButton
wait 0.3
expect-text _titleText Credits
expect-all-tappable CreditMenu
key back
wait 0.3
expect-active GamesManager
tap _creditButton
wait 0.3
tap CreditMenu._backButton
wait 0.3
key back
wait 0.3
expect-all-tappable ExitMenu
expect-inactive ContinueUi
key back
wait 0.3
expect-active GamesManager
key back
wait 0.3
tap _noButton
frames 2
expect-inactive ContinueUi
press 270 400
release
frames 3
expect-all-tappable GameplayMenu
expect-inactive _pauseButton
# The one pause: time stands still behind the card; CONTINUE plays on where it stopped.
tap TopUiPauseBut
expect-active ContinueUi
expect-all-tappable
wait 3
tap HideContinueUi
frames 5
expect-inactive LoseUi
expect-active TopUiPauseBut
key back
frames 2
expect-active ContinueUi
key back
frames 2
expect-inactive ContinueUi
tap TopUiPauseBut
tap BackToMenu
expect-text LeaveQuestion Leave the game?
expect-all-tappable LeaveUi
key back
frames 2
expect-inactive LeaveUi
expect-active ContinueUi
tap TopUiCloseBut
tap LeaveUiGo
frames 5
expect-active GamesUI
tap ChangeScene(3)
frames 3
tap PlayGameFunc
frames 3
tap _settingsButton
wait 0.3
expect-all-tappable SettingsMenu
key back
wait 0.3
expect-active GamesManager
tap _settingsButton
wait 0.3
tap _adsButton
frames 5
expect-all-tappable
)")),
            0)
      << errors;
  platform::Prefs::Open(dir / "data" / "settings.db");
  EXPECT_EQ(platform::Prefs::GetInt("sfxState", 0), 1);
  EXPECT_EQ(platform::Prefs::GetInt("npa", 0), -1);
  platform::Prefs::UseMemoryStore();
}

}  // namespace
