// A mission scene played as a tournament: its end-of-attempt standings and the end of a window.
#include <gtest/gtest.h>

#include "competitions/competition_features.h"
#include "competitions/tournaments_manager.h"
#include "core/main_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/placeholder/placeholder_game.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/util/clock.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace competitions;

namespace {

// The tests share static TournamentsManager state set in the constructor, and reach the scene's
// objects through the instance pointers after Enter() has loaded it. The clock stands still, so
// the window ends only where a test moves the clock.
class TournamentGameTest : public test::HubTest {
 protected:
  // A tournament stores its game as the scene index minus 2, so scene 2 is game 0 in
  // curTournamentGames.
  static constexpr int kScene = 2;
  TournamentGameTest() {
    RegisterCompetitionFeatures();
    engine.scenes().Register(1, "Hub", [](Scene&) {});
    games::placeholder::RegisterMissionScenes(engine.scenes());
    MakeManager();
    Frames(1);
    // The last second of a window whose slot 0 is played in scene 2.
    Clock::Set(DateTime(2026, 3, 5, 12, 5, 59, DateTimeKind::Utc));
    // These statics have to be in place before Enter(), because the scene decides while it loads
    // whether it is played as a tournament and for which slot.
    TournamentsManager::inTournamentGame = true;
    TournamentsManager::curTournament = 0;
    TournamentsManager::curTournamentGames = {kScene - 2, 1, 2};
    Field(100);
  }
  static void Field(int players) {
    TournamentsManager::MaxPlayersCount = {players, players, players};
  }
  void Enter() {
    engine.scenes().LoadNow(kScene);
    Frames(1);
  }
  static GameObject& Rows() {
    // The content is looked up through the instance on each call, since loading the scene again
    // replaces the manager and a kept reference would point into the old scene.
    return TournamentsManager::instance->LeaderboardContentRt->gameObject();
  }
  static int ActiveRows() {
    int n = 0;
    // Rows left over from a larger field are switched off and stay children, so childCount() alone
    // would count too many. Each true adds 1.
    for (size_t i = 0; i < Rows().childCount(); ++i) n += Rows().Child(i).activeSelf();
    return n;
  }
};

TEST_F(TournamentGameTest, StartShowsTheTournamentScreenAndTheLeadingScoreIsSeeded) {
  Enter();
  EXPECT_TRUE(core::InGameUi::instance->TournamentStartUi->activeSelf());
  EXPECT_FALSE(core::InGameUi::instance->StartUi->activeSelf());
  const int drawn = TournamentsManager::MaxScoreInTournaments[0];
  // The draw includes the minimum and excludes the maximum, hence GE here and LT below.
  EXPECT_GE(drawn, core::GamesManager::instance->MinMaxTournamentScore);
  EXPECT_LT(drawn, core::GamesManager::instance->MaxMaxTournamentScore);
  Enter();  // the same slot in the same window draws the same leading score
  EXPECT_EQ(TournamentsManager::MaxScoreInTournaments[0], drawn);
}

TEST_F(TournamentGameTest, EveryResultOfAnAttemptGoesToTheStandingsAndTheBestScoreStays) {
  Enter();
  core::InGameUi& ui = *core::InGameUi::instance;
  core::GamesManager::instance->StartGame();
  core::GamesManager::Score = 6;
  // In a tournament even a win leads to the manager's LoseUiGo with the standings, and the
  // ordinary WinUi stays hidden.
  ui.ShowWinUi();
  EXPECT_FALSE(ui.WinUi->activeSelf());
  EXPECT_TRUE(TournamentsManager::instance->LoseUiGo->activeSelf());
  EXPECT_TRUE(ui.TopUiCloseBut->gameObject().activeSelf());
  EXPECT_FALSE(ui.TopUiPauseBut->gameObject().activeSelf());
  EXPECT_EQ(TournamentsManager::Scores[0], 6);
  EXPECT_EQ(Prefs::GetInt(core::GamesManager::instance->highscoreKey(), 0), 6);

  // The second attempt loads the scene again, so from here on InGameUi is read through its
  // instance; the reference `ui` belongs to the first load.
  Enter();
  core::GamesManager::instance->StartGame();
  core::GamesManager::Score = 2;
  core::InGameUi::instance->ShowLoseUi();
  EXPECT_FALSE(core::InGameUi::instance->LoseUi->activeSelf());
  // The attempt scored 2 against a stored 6, and the slot keeps the higher of the two.
  EXPECT_EQ(TournamentsManager::Scores[0], 6);
}

TEST_F(TournamentGameTest, PlayAgainStartsAFreshAttemptAndKeepsTheBest) {
  Enter();
  core::GamesManager::instance->StartGame();
  core::GamesManager::Score = 6;
  core::InGameUi::instance->ShowLoseUi();
  GameObject* again = TournamentsManager::instance->LoseUiGo->FindChild("Card/ReloadLevel");
  ASSERT_NE(again, nullptr);
  again->GetComponent<Button>()->onClick.Invoke();
  // The score is cleared within the click itself, before the scene has loaded again.
  EXPECT_EQ(core::GamesManager::Score, 0);
  Frames(2);  // the scene loads again
  EXPECT_TRUE(core::InGameUi::instance->TournamentStartUi->activeSelf());
  EXPECT_EQ(TournamentsManager::Scores[0], 6);
}

TEST_F(TournamentGameTest, StandingsHoldARowPerPlayerAndDropTheRowsOfALargerField) {
  Enter();
  TournamentsManager::instance->ShowLoseUi(0);  // 99 players in by the last second
  EXPECT_EQ(int(Rows().childCount()), 1) << "the rows are made when the standings show";
  Field(70);  // the field as the attempt ended is shown, whatever came in since
  TournamentsManager::instance->ShowLeaderboard();
  EXPECT_EQ(int(Rows().childCount()), 99);
  EXPECT_EQ(ActiveRows(), 99);
  // A row is 182 high, so 99 rows need 18018, and the last row lies 98 steps, or 17836, below the
  // first.
  EXPECT_FLOAT_EQ(TournamentsManager::instance->LeaderboardContentRt->sizeDelta.y, 182 * 99);
  EXPECT_FLOAT_EQ(Rows().Child(98).rectTransform()->anchoredPosition.y,
                  Rows().Child(0).rectTransform()->anchoredPosition.y - 182 * 98);
  // A new end of attempt takes the new field: of 40 players 39 are in with one second left. The 99
  // rows are reused and 60 of them switched off.
  Field(40);
  TournamentsManager::instance->ShowLoseUi(0);
  EXPECT_EQ(ActiveRows(), 39);
  // A score of 0 stands last; the rows around it in the five of the end screen.
  EXPECT_EQ(TournamentsManager::instance->Places[2]->text(), "39th");
  // The player stands in the middle, at index 2, and a higher index means a better place: index 4
  // is 39 - 2 = 37th. Index 0 would be 41st, which a field of 39 doesn't have, so it is hidden.
  EXPECT_FALSE(TournamentsManager::instance->ProfilImgs[0]->gameObject().activeSelf());
  EXPECT_TRUE(TournamentsManager::instance->ProfilImgs[4]->gameObject().activeSelf());
  EXPECT_EQ(TournamentsManager::instance->Places[4]->text(), "37th");
}

TEST_F(TournamentGameTest, TheStandingsScrollOnceTheirWindowHasOpened) {
  Enter();
  TournamentsManager& manager = *TournamentsManager::instance;
  manager.ShowLoseUi(0);
  EXPECT_FALSE(manager.LeaderboardSR->vertical);
  manager.ShowLeaderboard();
  EXPECT_TRUE(manager.LeaderboardGO->activeSelf());
  // Scrolling is enabled only when the opening has finished, so the opening must not depend on the
  // scaled game time, which stands at 0 here.
  Frames(20);  // the game stands paused; the window opens all the same
  EXPECT_TRUE(manager.LeaderboardSR->vertical);
  manager.HideLeaderboard();
  EXPECT_FALSE(manager.LeaderboardGO->activeSelf());
  EXPECT_FALSE(manager.LeaderboardSR->vertical);
}

TEST_F(TournamentGameTest, TheEndOfTheWindowKeepsTheScoreAndReturnsToTheRunningHub) {
  Enter();
  ASSERT_EQ(Time::timeScale(), 0);  // paused behind the tournament start screen
  // No attempt has been started or ended here. The score is set directly to show that the end of
  // the window itself stores it.
  core::GamesManager::Score = 4;
  // Minute 6 begins the next window of three minutes, one second after the fixture's time.
  Clock::Set(DateTime(2026, 3, 5, 12, 6, 0, DateTimeKind::Utc));
  Frames(2);
  EXPECT_EQ(TournamentsManager::Scores[0], 4);
  EXPECT_FALSE(TournamentsManager::inTournamentGame);
  EXPECT_TRUE(TournamentsManager::TournamentShowResult);
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  // The time scale outlives the scene, so without being set back to 1 the hub would stand still as
  // the paused game did.
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
