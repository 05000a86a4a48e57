// End to end: Doda Dur opened from the hub and played through the automation script: its start
// screen, a game to the result screen, a revive by video and a second end, its menus.
#include "app/hub_runner.h"
#include "platform/store/prefs.h"

namespace {
using DodaDurTest = test::HubTest;

constexpr const char* kQuickAds = "HUB_ADS_VIDEO_SECONDS=1 HUB_ADS_INTERSTITIAL_SECONDS=1";

TEST_F(DodaDurTest, FromTheHubThroughTheStartScreenToTheResultAndTheGameOverBar) {
  // No ads load, so no interstitial comes between the end and its screens. The start card shows
  // with the game's menu buttons and no hint over it; the Paused card lies over the hint.
  const std::string start = (dir / "start.png").string(), paused = (dir / "paused.png").string();
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
tap ChangeScene(2)
frames 3
expect-active StartUi
expect-text StartGameTask Score 10 points!
expect-all-tappable StartUi
screenshot )" + start + R"(
tap PlayGameFunc
frames 3
tap TopUiPauseBut
wait 0.5
expect-all-tappable
screenshot )" + paused + R"(
tap HideContinueUi
frames 3
expect-all-tappable
expect-text GameplayMenu._scoreText 0
# Steered to the far right and left there, the ball soon misses a platform (few lie that far).
press 480 130
release
wait 12
expect-active LoseUi
expect-all-tappable
)"),
                "HUB_ADS_FILL_RATE=0"),
            0)
      << errors;
  ExpectPicture(start, "dodadur_start");
  ExpectPicture(paused, "dodadur_paused");
}

TEST_F(DodaDurTest, ARevivedGameEndsASecondTimeOnTheSessionsResult) {
  std::string shot = (dir / "dodadur.png").string();
  std::string script = test::ReadSource("tests/app/dodadur_revive.txt");
  script.replace(script.find("SHOT"), 4, shot);
  EXPECT_EQ(Hub("--headless --fast --scene 2 --seed 1 --script " + Script(script), kQuickAds), 0)
      << errors;
  ExpectPicture(shot, "dodadur");
}

TEST_F(DodaDurTest, ALateTapOnReviveAfterTheCountdownChangesNothing) {
  // The countdown runs out: the attempt ends on the session's result, which takes every tap,
  // so a tap where Revive was (the game-over bar's restart lies there now) restarts nothing.
  std::string script = test::ReadSource("tests/app/dodadur_revive.txt");
  script = script.substr(0, script.find("tap _continueButton"));
  EXPECT_EQ(Hub("--headless --fast --scene 2 --seed 1 --script " + Script(script + R"(
wait 5.5
tap AdClose
frames 3
expect-active LoseUi
expect-all-tappable
press 270 110
release
frames 5
expect-active LoseUi
expect-text LoseGameProgress You scored 3/10 points
)"),
                kQuickAds),
            0)
      << errors;
}

TEST_F(DodaDurTest, SettingsCreditsExitAndTheAdChoices) {
  // The back key acts once, on the topmost thing: a menu of the game, the exit question, or the
  // session's card; "Yes" on the question returns to the hub.
  EXPECT_EQ(Hub("--headless --fast --seed 1 --script " + Script(R"(
frames 3
tap ChangeScene(2)
frames 3
expect-all-tappable MainMenu
tap _creditButton
wait 0.3
key back
wait 0.3
expect-active StartUi
tap _settingsButton
wait 0.3
key back
wait 0.3
expect-active StartUi
tap PlayGameFunc
frames 3
tap _settingsButton
wait 0.3
expect-all-tappable SettingsMenu
tap _sfxButton
key back
wait 0.3
expect-active GamesManager
expect-inactive ContinueUi
tap _creditButton
wait 0.3
expect-text _devText Game and code: the Game Hub team
expect-all-tappable CreditMenu
tap CreditMenu._backButton
wait 0.3
key back
wait 0.3
expect-all-tappable ExitMenu
expect-inactive ContinueUi
key back
wait 0.3
expect-inactive ContinueUi
expect-active GamesManager
key back
wait 0.3
tap _yesButton
frames 5
expect-active GamesUI
tap ChangeScene(2)
frames 3
tap PlayGameFunc
frames 3
tap _settingsButton
wait 0.3
tap _adsButton
frames 3
expect-all-tappable
tap Choose(1)
frames 5
expect-active HubCanvas
)")),
            0)
      << errors;
  // The switch and the ad choice are in the settings store for the next start.
  platform::Prefs::Open(dir / "data" / "settings.db");
  EXPECT_EQ(platform::Prefs::GetInt("sfxState", 0), 1);
  EXPECT_EQ(platform::Prefs::GetInt("npa", 0), 1);
  platform::Prefs::UseMemoryStore();
}

}  // namespace
