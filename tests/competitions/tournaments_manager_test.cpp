/*
 * Checks the tournament rules as plain functions of time, seed, score and player count, and then
 * the results window that applies them. The time gives a seed, the seed draws the game, field size
 * and names of each slot, and the time left decides how many players are in and how high the
 * leading score stands. From score, field and leading score follow the place and its reward. The
 * results tests set the static scores and fields first and then call ShowTournamentResults(),
 * which replaces that state with the next window's, so it has to be set again before each showing.
 */
#include "competitions/tournaments_manager.h"

#include <gtest/gtest.h>

#include "competitions/place_text.h"
#include "core/main_manager.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace competitions;

namespace {

using TournamentsManagerTest = test::HubTest;

DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

TEST(TournamentRules, WindowsOfThreeMinutesCountDownOnTheHubTimer) {
  struct Case {
    DateTime at;
    int remain;
    const char* line;
  };
  // Windows start at minutes divisible by 3. 12:04:30 lies in the one from 12:03 to 12:06, so 90
  // seconds remain. At 12:06:00 the next window has begun and the count is 180, not 0. The line
  // pads seconds to two digits: 125 becomes 2:05.
  for (const Case& c :
       {Case{Utc(2026, 3, 5, 12, 4, 30), 90, "Compete with others! Ends in 1:30"},
        Case{Utc(2026, 3, 5, 12, 6, 0), 180, "Compete with others! Ends in 3:00"},
        Case{Utc(2026, 3, 5, 12, 5, 59), 1, "Compete with others! Ends in 0:01"},
        Case{Utc(2026, 3, 5, 12, 3, 55), 125, "Compete with others! Ends in 2:05"}}) {
    SCOPED_TRACE(c.at.ToIsoString());
    EXPECT_EQ(TournamentsManager::RemainSecondsAt(c.at), c.remain);
    EXPECT_EQ(TournamentsManager::HubTimerLine(float(c.remain)), c.line);
  }
}

TEST(TournamentRules, SeedKnowsNeitherYearNorFullMinute) {
  // Hour and three-minute block are added with the same weight: 1:00 gives 1 + 0 and 0:03 gives 0
  // + 1, so both times share a seed.
  EXPECT_EQ(TournamentsManager::SeedAt(Utc(2026, 5, 7, 1, 0, 0)),
            TournamentsManager::SeedAt(Utc(2026, 5, 7, 0, 3, 0)));
  // 9:04:59 and 9:03:00 fall into the same block, and the five years between the dates don't
  // count.
  EXPECT_EQ(TournamentsManager::SeedAt(Utc(2026, 5, 7, 9, 4, 59)),
            TournamentsManager::SeedAt(Utc(2031, 5, 7, 9, 3, 0)));
}

// Every device must show the same tournaments: a change of the generator, the seeding or the
// arithmetic that moves any of these values breaks the agreement between builds.
TEST_F(TournamentsManagerTest, SeededWindowsAgreeAcrossBuilds) {
  // The names are drawn through MainManager, so one is made before the table is checked.
  MakeManager();
  struct Row {
    DateTime at;
    int seed;
    std::array<int, 3> games, players;
    std::array<const char*, 5> names;  // places 1 to 5 of slot 0
  };
  // The seeds fit (month x 30 + day) x 24 + hour + minute / 3 in whole numbers. For 5 March 12:04
  // that is (90 + 5) x 24 + 12 + 1 = 2293. The rows include the ends of a month and a year and a
  // 29 February, where a change in date arithmetic would show first.
  const Row table[] = {
      {Utc(2026, 3, 5, 12, 4, 30),
       2293,
       {3, 0, 4},
       {261, 111, 72},
       {"Fischer L.", "Young E.", "Stokes J.", "Hodge H.", "Perkins V."}},
      {Utc(2026, 1, 31, 23, 59, 59),
       1506,
       {4, 4, 2},
       {130, 167, 290},
       {"Huang M.", "Hampton D.", "Woods S.", "Gallegos J.", "Stone J."}},
      {Utc(2026, 2, 1, 0, 0, 0),
       1464,
       {2, 1, 1},
       {107, 215, 262},
       {"Wouters H.", "Erickson S.", "Conley A.", "Riley T.", "Norris J."}},
      {Utc(2026, 12, 31, 23, 58, 0),
       9426,
       {0, 4, 0},
       {280, 204, 43},
       {"Lam S.", "Manning A.", "Holland J.", "Branch S.", "Frank K."}},
      {Utc(2027, 1, 1, 0, 1, 0),
       744,
       {1, 1, 0},
       {173, 246, 59},
       {"Greene F.", "Powers J.", "Velez F.", "Hawkins S.", "Bishop W."}},
      {Utc(2028, 2, 29, 7, 30, 0),
       2153,
       {2, 1, 1},
       {195, 136, 173},
       {"Singh G.", "Tyler O.", "Rosales L.", "Frazier F.", "Richter D."}},
      {Utc(2026, 7, 15, 18, 45, 10),
       5433,
       {2, 2, 2},
       {98, 162, 118},
       {"Montgomery J.", "Branch W.", "Jonsson K.", "White N.", "Jansen R."}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.at.ToIsoString());
    const int seed = TournamentsManager::SeedAt(row.at);
    EXPECT_EQ(seed, row.seed);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(TournamentsManager::DrawSlot(seed, i).game, row.games[i]) << "slot " << i;
      EXPECT_EQ(TournamentsManager::DrawSlot(seed, i).maxPlayers, row.players[i]) << "slot " << i;
    }
    // Place n of slot 0 takes its name from n + seed, so windows with neighbouring seeds share
    // names one place apart: place 2 under seed 744 and place 1 under seed 745 both draw from 746.
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(core::MainManager::GetRandomName(n + seed), row.names[n - 1]) << "place " << n;
  }
}

TEST(TournamentRules, LeadingScoreRisesForSeventySecondsThenStands) {
  EXPECT_EQ(TournamentsManager::LeadingScore(500, 180), 1);
  // With 145 seconds left, 35 of the 70 seconds of growth have passed. The fourth power of one
  // half is 1/16, so the score has gained 499 / 16 = 31 on its start of 1.
  EXPECT_EQ(TournamentsManager::LeadingScore(500, 145), 32);  // 1 + 499 / 16
  // 180 - 110 = 70 seconds have passed, which is where the growth ends.
  EXPECT_EQ(TournamentsManager::LeadingScore(500, 110), 500);
  EXPECT_EQ(TournamentsManager::LeadingScore(500, 1), 500);
}

TEST(TournamentRules, PlacesAndRewardsFollowTheScore) {
  const int players = 200, leading = 400;
  EXPECT_EQ(TournamentsManager::PlaceOf(400, players, leading), 1);
  // A score above the leading one is held at first place.
  EXPECT_EQ(TournamentsManager::PlaceOf(900, players, leading), 1);
  EXPECT_EQ(TournamentsManager::PlaceOf(0, players, leading), players);
  // The place falls off with the fourth power of the missing share of the leading score. Half is
  // missing here, so 199 / 16 = 12 players stand ahead.
  EXPECT_EQ(TournamentsManager::PlaceOf(200, players, leading), 13);  // 1 + 199 / 16
  // An early modest score stands first while the leading score is still low.
  EXPECT_EQ(TournamentsManager::PlaceOf(5, players, TournamentsManager::LeadingScore(400, 179)), 1);
  // The prize grows with the field: 116 fits 50 + 200 / 3 rounded down, and the 83 for 100 players
  // in the results tests fits the same rule.
  EXPECT_EQ(TournamentsManager::FirstPrize(players), 116);
  EXPECT_EQ(TournamentsManager::RewardOf(1, players), 116);
  // The last place still earns 5, the floor from which the rewards climb to the first prize.
  EXPECT_EQ(TournamentsManager::RewardOf(players, players), 5);
  EXPECT_EQ(TournamentsManager::RewardOf(101, players), 18);  // 5 + 111 x 0.505^3
  // Nobody playing yet: no place is worth anything, and nothing divides by zero.
  EXPECT_EQ(TournamentsManager::RewardOf(1, 0), 0);
  // A score of 0 is last even when it equals the leading score, so the check for 0 has to win over
  // the one for reaching the lead.
  EXPECT_EQ(TournamentsManager::PlaceOf(0, 50, 0), 50);
}

TEST(TournamentRules, PlayersEnterAlongTheCurve) {
  EXPECT_EQ(TournamentsManager::PlayersAt(261, Ease::OutQuad, 180), 0);
  // Halfway through the window OutQuad stands at 0.75, and 261 x 0.75 = 195.75 is cut to 195.
  // InOutSine stands at 0.5 there, which gives 130.
  EXPECT_EQ(TournamentsManager::PlayersAt(261, Ease::OutQuad, 90), 195);
  EXPECT_EQ(TournamentsManager::PlayersAt(261, Ease::OutQuad, 0), 261);
  EXPECT_EQ(TournamentsManager::PlayersAt(261, Ease::InOutSine, 90), 130);
}

TEST(PlaceText, SuffixesOfTheCompetitions) {
  struct Case {
    int place;
    const char* text;
  };
  // 11, 12 and 13 take "th" despite their last digit, and so does 112, so the last two digits
  // decide. Only the first entry must be spelled Case{...}: the list takes its element type from
  // it.
  for (const Case& c : {Case{1, "1st"},
                        {2, "2nd"},
                        {3, "3rd"},
                        {4, "4th"},
                        {11, "11th"},
                        {12, "12th"},
                        {13, "13th"},
                        {21, "21st"},
                        {22, "22nd"},
                        {101, "101st"},
                        {112, "112th"},
                        {154, "154th"},
                        {70001, "70001st"}})
    EXPECT_EQ(NumbertoPlaceFormat(c.place), c.text);
}

}  // namespace

namespace {

// A manager with the results views of the hub.
class TournamentResultsTest : public test::HubTest {
 protected:
  TournamentResultsTest() {
    MakeManager();
    auto& root = GameObject::CreateUI("Results");
    manager = &root.AddComponent<TournamentsManager>();
    manager->TournamnetResultsWindow = GameObject::CreateUI("TournamnetResultsWindow", &root);
    manager->ResultsGamesParent =
        *GameObject::CreateUI("ResultsGamesParent", &root).rectTransform();
    // The three lists run in step: index i of icons, places and rewards makes up one entry of the
    // window, so they need the same length.
    for (int i = 0; i < 3; ++i) {
      manager->ResultsGamesIcons.push_back(
          GameObject::CreateUI("Icon", &root).AddComponent<Image>());
      manager->ResultsPlaces.push_back(Label(root));
      manager->ResultsRewards.push_back(Label(root));
    }
    manager->ResultsSumReward = Label(root);
    manager->ResultsStars = Label(root);
    Frames(1);
    // The field is set after the first frame, so that nothing the manager sets up in that frame
    // can replace it.
    Field();
  }
  // Every slot: 100 players and a leading score of 1000 (each showing sets up the next window).
  static void Field() {
    TournamentsManager::MaxPlayersCount = {100, 100, 100};
    TournamentsManager::MaxScoreInTournaments = {1000, 1000, 1000};
  }
  static Text& Label(GameObject& parent) {
    return GameObject::CreateUI("Label", &parent).AddComponent<Text>();
  }
  // The lowest score that gives `place` in a field of 100 with a leading score of 1000.
  static int ScoreFor(int place) {
    // A higher score never gives a worse place, so the first hit going up is the lowest score.
    // Asking PlaceOf() keeps the curve's numbers out of the tests.
    for (int s = 0; s <= 1000; ++s)
      if (TournamentsManager::PlaceOf(s, 100, 1000) == place) return s;
    // ADD_FAILURE marks the test as failed but lets it run on, so a value must still be returned.
    ADD_FAILURE() << "no score gives place " << place;
    return 0;
  }
  TournamentsManager* manager = nullptr;
};

TEST_F(TournamentResultsTest, TopTenPlacesGiveStarsAndTheEntriesAreCentred) {
  struct Case {
    std::array<int, 3> places;  // 0: slot not played
    int stars;
    float x;
    std::vector<std::string> shown;
  };
  // Each place from 1 to 10 gives 5 stars, so 10th counts and 11th doesn't. Played slots move up
  // to fill the first entries, and the row shifts by 105 for each missing one: two shown give 105,
  // one gives 210.
  for (const Case& c :
       {Case{{10, 11, 0}, 5, 105, {"10th", "11th"}}, Case{{0, 3, 0}, 5, 210, {"3rd"}},
        Case{{1, 2, 9}, 15, 0, {"1st", "2nd", "9th"}},
        Case{{40, 0, 12}, 0, 105, {"40th", "12th"}}}) {
    Field();
    for (int j = 0; j < 3; ++j)
      TournamentsManager::Scores[j] = c.places[j] ? ScoreFor(c.places[j]) : 0;
    int base = 0;
    // The expected total is the plain sum of the rewards. Booster and level multiplier go into the
    // displayed sum and not into TotalWin.
    for (int place : c.places)
      if (place) base += TournamentsManager::RewardOf(place, 100);
    manager->ShowTournamentResults();
    EXPECT_EQ(manager->TotalStars, c.stars);
    EXPECT_EQ(manager->TotalWin, base);
    EXPECT_EQ(manager->ResultsGamesParent->anchoredPosition.x, c.x);
    EXPECT_EQ(manager->ResultsGamesParent->anchoredPosition.y, 556);
    for (size_t k = 0; k < 3; ++k) {
      bool shown = k < c.shown.size();
      EXPECT_EQ(manager->ResultsGamesIcons[k]->gameObject().activeSelf(), shown) << k;
      if (shown) {
        EXPECT_EQ(manager->ResultsPlaces[k]->text(), c.shown[k]);
      }
    }
    EXPECT_TRUE(manager->TournamnetResultsWindow->activeSelf());
  }
}

TEST_F(TournamentResultsTest, NothingPlayedHidesTheWindowAndSetsUpTheNextWindow) {
  TournamentsManager::Scores = {0, 0, 0};
  TournamentsManager::TournamentShowResult = true;
  manager->ShowTournamentResults();
  // With no score in any slot there is nothing to show, yet the call must still clear the flag and
  // move on to the current seed.
  EXPECT_FALSE(manager->TournamnetResultsWindow->activeSelf());
  EXPECT_FALSE(TournamentsManager::TournamentShowResult);
  EXPECT_EQ(TournamentsManager::seed, TournamentsManager::SeedAt(Clock::UtcNow()));
}

TEST_F(TournamentResultsTest, SumCountsUpThroughBoosterAndLevelMultiplier) {
  Prefs::SetFloat(core::MainManager::kMultiplierKey, 1.5f);
  core::MainManager::BoosterTime = 100;
  TournamentsManager::Scores = {ScoreFor(1), 0, 0};  // 150 x 100 / 300 = first prize 83
  manager->ShowTournamentResults();
  // The label counts up over several frames, so it is read only after enough of them to reach the
  // final sum.
  Frames(80);
  EXPECT_EQ(manager->ResultsSumReward->text(), "249");  // 83 x 2 x 1.5
  EXPECT_EQ(manager->TotalWin, 83);
}

}  // namespace
