// End to end: a tournament entered from the hub and the weekly competition across a change of
// week, through the hub binary, the way a player taps them.
#include "app/hub_runner.h"
#include "platform/store/settings_store.h"

namespace {

class CompetitionsTest : public test::HubTest {
 protected:
  // Stores values before the hub's first start, as an earlier run would have.
  void Stored(std::initializer_list<std::pair<const char*, int>> values) {
    std::filesystem::create_directories(dir / "data");
    platform::SettingsStore store(dir / "data" / platform::SettingsStore::kFileName);
    for (auto [key, value] : values) store.SetInt(key, value);
  }
};

// Rewarded videos that pay after two seconds.
constexpr const char* kShortVideos = "HUB_ADS_VIDEO_SECONDS=2";

std::string Taps(const std::string& name, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "tap " + name + "\n";
  return s;
}

// 2026-03-05 12:04:30 UTC: the window has 90 seconds left; slot 1 is Doda Dur (scene 2) with 111
// players at its end, 55 of them in by now, and a first prize of 68. The tests score with the
// taps of the scene's point-per-tap stand-in (--stand-ins).
TEST_F(CompetitionsTest, TournamentFromTheHubThroughItsGameToTheClaimedResults) {
  Stored({{"Stars", 28}});  // two short of level 2
  EXPECT_EQ(Hub("--headless --fast --stand-ins --script " + Script(R"(
clock 2026-03-05T12:04:30Z
frames 3
tap TournamentsButton
wait 0.5
expect-text TournamentsManager.Timer Compete with others! Ends in 1:30
expect-text Names[1] Doda Dur
expect-text PlayersCount[1] 55Playing
expect-text MainPrize[1] 68
expect-inactive MainMenuResults[1]
expect-all-tappable Tournaments
tap LoadTurnament(1)
frames 3
expect-active TournamentStartUi
expect-text Timer Ends in 1:30
expect-text PlayersCount[0] 55Playing
expect-all-tappable TournamentStartUi
expect-tappable TopUiCloseBut
tap PlayGameFunc
)" + Taps("Target", 30) + R"(
tap Finish
frames 2
expect-active LoseUiGo
expect-text Places[2] 1st
expect-inactive ProfilImgs[3]
expect-inactive ProfilImgs[4]
expect-text Places[0] 3rd
expect-all-tappable LoseUiGo
tap ShowLeaderboard
frames 2
expect-text LeaderboardContentRt/LeaderboardProfile/Card/Name You
expect-text LeaderboardContentRt/LeaderboardProfile/Card/Place 1st
expect-all-tappable LeaderboardGO
tap HideLeaderboard
tap BackToMenu
frames 3
tap TournamentsButton
wait 0.5
expect-text MainMenuPlaces[1] Your place: 1st
expect-text MainMenuRewards[1] 68
tap LoadTurnament(1)
frames 3
clock 2026-03-05T12:06:00Z
frames 5
expect-active TournamnetResultsWindow
expect-text ResultsPlaces[0] 1st
expect-text ResultsRewards[0] 87
expect-inactive ResultsGamesIcons[1]
expect-text ResultsStars 5
wait 1.5
expect-text ResultsSumReward 87
expect-all-tappable TournamnetResultsWindow
tap TournamentsManager.ClaimResult
wait 3.5
expect-text TicketsText 87
expect-inactive TournamnetResultsWindow
expect-active LevelUpWindowGO
expect-all-tappable LevelUpWindowGO
)")),
            0)
      << errors;
}

// The window ends in the hub, with another panel open: the results come up over it.
TEST_F(CompetitionsTest, TheDoubledTournamentRewardIsPaidOnce) {
  EXPECT_EQ(Hub("--headless --fast --stand-ins --script " + Script(R"(
clock 2026-03-05T12:04:30Z
frames 3
tap TournamentsButton
wait 0.5
tap LoadTurnament(1)
frames 3
tap PlayGameFunc
)" + Taps("Target", 30) + R"(
tap Finish
frames 2
tap BackToMenu
frames 3
tap WeeklyCompetitionButton
wait 0.5
clock 2026-03-05T12:06:00Z
frames 5
expect-all-tappable TournamnetResultsWindow
tap TournamnetResultsRvBut
expect-active AdScreen
wait 2.5
tap AdClose
frames 2
expect-text ResultsSumReward 174
expect-inactive TournamnetResultsRvBut
tap TournamentsManager.ClaimResult
frames 1
expect-tappable TournamentsManager.ClaimResult
tap TournamentsManager.ClaimResult
wait 3.5
expect-text TicketsText 174
)"),
                kShortVideos),
            0)
      << errors;
}

// The app clock runs 5 hours behind UTC: 2026-03-09 05:00 UTC is Monday 00:00, week 11. The
// reward waits, doubled, across a restart until it is claimed, and is paid once.
TEST_F(CompetitionsTest, WeeklyRewardAcrossAChangeOfWeekWaitsUntilItIsClaimed) {
  Stored({{"Tickets", 10000}});
  EXPECT_EQ(Hub("--headless --fast --seed 5 --script " + Script(R"(
clock 2026-03-09T04:59:00Z
frames 3
expect-active OnTicketsCollected
expect-text WeeklyCompetition.Timer Ends in 0d 1h 1m
expect-all-tappable
tap WeeklyCompetitionButton
wait 0.5
expect-active OnTicketsCollectedWindow
expect-all-tappable WeeklyCompetitionWindow
tap HideWindow
wait 0.5
clock 2026-03-09T05:00:30Z
frames 2
expect-active WeeklyCompetitionReward
expect-text RewardCollectedTickets Congratulations! You collected 10000
expect-text TicketsText 0
expect-all-tappable WeeklyCompetitionReward
tap RvBut
expect-active AdScreen
wait 2.5
tap AdClose
frames 2
expect-text Reward 1740
expect-inactive RvBut
)"),
                kShortVideos),
            0)
      << errors;
  EXPECT_EQ(Hub("--headless --fast --stand-ins --script " + Script(R"(
clock 2026-03-09T12:00:00Z
frames 3
expect-active WeeklyCompetitionReward
expect-text Reward 1740
expect-inactive RvBut
expect-text RewardCollectedTickets Congratulations! You collected 10000
tap WeeklyCompetition.ClaimResult
wait 3.5
expect-inactive WeeklyCompetitionReward
expect-text CollectedTickets 1740/10000
expect-text TicketsText 1740
)")),
            0)
      << errors;
  EXPECT_EQ(Hub("--headless --fast --stand-ins --script " + Script(R"(
clock 2026-03-10T12:00:00Z
frames 3
expect-text TicketsText 1740
expect-inactive WeeklyCompetitionReward
)")),
            0)
      << errors;
}

}  // namespace
