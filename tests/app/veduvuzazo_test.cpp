// End to end: Veduvu Zazo opened from the hub and played through the automation script: its
// start screen, a goal, the end of the game on the session's result with the game-over bar, and
// its menus.
#include "app/hub_runner.h"
#include "platform/store/prefs.h"

namespace {
using VeduvuZazoTest = test::HubTest;

constexpr const char* kQuickAds = "HUB_ADS_VIDEO_SECONDS=1 HUB_ADS_INTERSTITIAL_SECONDS=1";

// With seed 1, two taps 40 frames apart drop the ball through the first hoop; it then falls to
// the ground.
TEST_F(VeduvuZazoTest, FromTheHubThroughTheStartScreenAGoalToTheResult) {
  // The game's title waits for the play tap: on the start card it would cover PLAY.
  const std::string start = (dir / "start.png").string();
  EXPECT_EQ(Hub("--headless --fast --seed 1 --script " + Script(R"(
frames 3
tap ChangeScene(4)
frames 3
expect-active StartUi
expect-text StartGameTask Score 6 points!
expect-all-tappable StartUi
screenshot )" + start + R"(
tap PlayGameFunc
frames 3
expect-all-tappable
press 270 400
release
frames 40
press 270 400
release
frames 74
expect-text GameplayMenu._scoreText 1
expect-all-tappable GameplayMenu
wait 4.5
tap AdClose
frames 2
expect-active LoseUi
expect-text LoseGameProgress You scored 1/6 points
expect-text GameoverMenu._scoreText Last : 1
expect-text _bestScoreText Best : 1
expect-all-tappable
tap ReloadLevel
frames 5
expect-active StartUi
)"),
                kQuickAds),
            0)
      << errors;
  ExpectPicture(start, "veduvuzazo_start");
}

TEST_F(VeduvuZazoTest, SettingsCreditsExitAndTheAdChoices) {
  EXPECT_EQ(Hub("--headless --fast --scene 4 --script " + Script(R"(
frames 3
expect-all-tappable MainMenu
tap PlayGameFunc
frames 3
tap _settingsButton
wait 0.3
expect-all-tappable SettingsMenu
tap _musicButton
tap _privacyButton
tap SettingsMenu._backButton
wait 0.3
tap _creditButton
wait 0.3
expect-text _titleText Credits
expect-all-tappable CreditMenu
tap CreditMenu._backButton
wait 0.3
# The back key opens the exit menu, and nothing else; a second one closes it.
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
tap _settingsButton
wait 0.3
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
  EXPECT_EQ(platform::Prefs::GetInt("musicState", 0), 1);
  EXPECT_EQ(platform::Prefs::GetInt("npa", 0), -1);
  platform::Prefs::UseMemoryStore();
}

}  // namespace
