// End to end: Doda Dur opened from the hub and played through the automation script: its start
// screen, a game to the result screen, a revive by video and a second end, its menus.
#include "app/hub_runner.h"
#include "platform/store/prefs.h"

namespace {
using DodaDurTest = test::HubTest;

constexpr const char* kQuickAds = "HUB_ADS_VIDEO_SECONDS=1 HUB_ADS_INTERSTITIAL_SECONDS=1";

TEST_F(DodaDurTest, FromTheHubThroughTheStartScreenToTheResultAndTheGameOverBar) {
  // No ads load, so no interstitial comes between the end and its screens.
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
tap ChangeScene(2)
frames 3
expect-active StartUi
expect-text StartGameTask Score 10 points!
expect-all-tappable StartUi
tap PlayGameFunc
frames 3
expect-all-tappable
expect-text GameplayMenu._scoreText 0
# Steered to the far right and left there, the ball soon misses a platform (few lie that far).
press 480 130
release
wait 12
expect-active LoseUi
expect-all-tappable GameoverMenu
)"),
                "HUB_ADS_FILL_RATE=0"),
            0)
      << errors;
}

TEST_F(DodaDurTest, ARevivedGameEndsASecondTimeAndSharesAPictureOfIt) {
  std::string shot = (dir / "dodadur.png").string();
  std::string script = test::ReadSource("tests/app/dodadur_revive.txt");
  script.replace(script.find("SHOT"), 4, shot);
  EXPECT_EQ(Hub("--headless --fast --scene 2 --seed 1 --script " + Script(script), kQuickAds), 0)
      << errors;
  ExpectPicture(shot, "dodadur");
  ExpectPicture(dir / "data" / "cache" / "sharedImage.png", "dodadur_shared");
}

TEST_F(DodaDurTest, SettingsCreditsExitAndTheAdChoices) {
  EXPECT_EQ(Hub("--headless --fast --scene 2 --script " + Script(R"(
frames 3
expect-all-tappable MainMenu
tap PlayGameFunc
frames 3
tap _settingsButton
wait 0.3
expect-all-tappable SettingsMenu
tap _sfxButton
tap SettingsMenu._backButton
wait 0.3
tap _creditButton
wait 0.3
expect-text _devText Game and code: the Game Hub team
expect-all-tappable CreditMenu
tap CreditMenu._backButton
wait 0.3
# The back key opens the exit menu, and the session's pause comes with it.
key back
wait 0.3
expect-all-tappable ExitMenu
tap _noButton
frames 2
expect-active ContinueUi
tap HideContinueUi
frames 2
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
