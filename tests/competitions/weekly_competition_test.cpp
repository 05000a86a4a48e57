/*
 * Checks the weekly ticket competition: first its rules for week number, countdown, place and
 * reward, then the component that runs them frame by frame. Each frame compares the stored week
 * with that of the app clock, which is five hours behind UTC. On a change the ticket tally is
 * cleared, and a tally of at least 10000 first earns a place and a reward. That result is stored,
 * so it outlives the component until it is claimed. The component tests set Prefs and the clock
 * before running frames, because that is where the component reads its state.
 */
#include "competitions/weekly_competition.h"

#include <gtest/gtest.h>

#include "core/main_manager.h"
#include "platform/store/prefs.h"
#include "platform/util/clock.h"
#include "platform/util/random.h"
#include "tests/core/hub_fixture.h"

using namespace platform;
using namespace competitions;

namespace {

DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

TEST(WeeklyRules, WeekChangesOnMondayAndAgainOnFirstJanuary) {
  struct Case {
    DateTime appTime;
    int week;
  };
  // 2026-12-28 is a Monday; 1 January 2027 a Friday.
  for (const Case& c : {Case{DateTime(2026, 12, 27, 23, 59), 52}, Case{DateTime(2026, 12, 28), 53},
                        Case{DateTime(2026, 12, 31, 23, 59), 53}, Case{DateTime(2027, 1, 1), 1},
                        Case{DateTime(2027, 1, 3, 23, 59), 1}, Case{DateTime(2027, 1, 4), 2}})
    EXPECT_EQ(WeeklyCompetition::WeekNumber(c.appTime), c.week) << c.appTime.ToIsoString();
}

TEST(WeeklyRules, AppClockRunsFiveHoursBehindUtc) {
  Clock::Set(Utc(2027, 1, 4, 4, 59));  // still Sunday on the app clock
  EXPECT_EQ(WeeklyCompetition::WeekNumber(WeeklyCompetition::AppNow()), 1);
  Clock::Set(Utc(2027, 1, 4, 5, 0));
  EXPECT_EQ(WeeklyCompetition::WeekNumber(WeeklyCompetition::AppNow()), 2);
  // This test runs without the hub fixture, whose destructor would hand the clock back, so it does
  // so itself.
  Clock::UseSystem();
}

TEST(WeeklyRules, CountdownRunsToMondayMidnight) {
  // 2026-03-09 is a Monday.
  EXPECT_EQ(WeeklyCompetition::CountdownLine(DateTime(2026, 3, 9, 0, 0)), "Ends in 6d 24h 60m");
  // Each part comes from its own field of the time: Friday 10:30 leaves 2 whole days after today,
  // 24 - 10 = 14 hours and 60 - 30 = 30 minutes.
  EXPECT_EQ(WeeklyCompetition::CountdownLine(DateTime(2026, 3, 13, 10, 30)), "Ends in 2d 14h 30m");
  EXPECT_EQ(WeeklyCompetition::CountdownLine(DateTime(2026, 3, 15, 23, 59)), "Ends in 0d 1h 1m");
}

TEST(WeeklyRules, PlaceAndRewardGrowWithTheTally) {
  struct Case {
    int tickets, a, place, reward;
  };
  // `a` is the place at exactly 10000 tickets. From there to 60000 the place falls to 154 with the
  // fourth power of the way still to go. For 20000 tickets and 70000 that is 0.8^4 = 0.4096 of
  // 69846, plus 154, which gives 28762. More than 60000 tickets gain nothing further.
  for (const Case& c : {Case{10000, 70000, 70000, 973}, Case{10000, 89999, 89999, 106},
                        Case{20000, 70000, 28762, 2760}, Case{20000, 89999, 36954, 2405},
                        Case{35000, 70000, 4519, 3810}, Case{35000, 89999, 5769, 3756},
                        Case{60000, 80000, 154, 3999}, Case{250000, 70000, 154, 3999}}) {
    SCOPED_TRACE(c.tickets);
    const int place = WeeklyCompetition::PlaceOf(c.tickets, c.a);
    EXPECT_EQ(place, c.place);
    EXPECT_EQ(WeeklyCompetition::RewardOf(place), c.reward);
  }
}

class WeeklyCompetitionTest : public test::HubTest {
 protected:
  WeeklyCompetitionTest() {
    MakeManager();
    Make();
  }
  // The hub's weekly competition (made again, it is the one of the next start).
  void Make() {
    // The old component goes first, so that two don't work on the same stored keys. Prefs stay as
    // they are, which makes a second call behave like a restart of the app. On the first call
    // `weekly` is still null.
    if (weekly) Destroy(weekly->gameObject());
    auto& root = GameObject::CreateUI("Weekly");
    weekly = &root.AddComponent<WeeklyCompetition>();
    weekly->WeeklyCompetitionReward = GameObject::CreateUI("WeeklyCompetitionReward", &root);
    // The window starts hidden, so RewardShown() is true only if the competition opened it.
    weekly->WeeklyCompetitionReward->SetActive(false);
    weekly->Place = Label(root);
    weekly->Reward = Label(root);
    weekly->RewardCollectedTickets = Label(root);
    weekly->CollectedTickets = Label(root);
    weekly->Timer = Label(root);
  }
  static Text& Label(GameObject& parent) {
    return GameObject::CreateUI("Label", &parent).AddComponent<Text>();
  }
  bool RewardShown() const { return weekly->WeeklyCompetitionReward->activeSelf(); }
  // Runs a frame on Sunday 23:59 of week 10, then one on Monday of week 11 (app clock).
  void CrossTheWeek() {
    Clock::Set(Utc(2026, 3, 9, 4, 59));
    // This frame is needed to store week 10. Without a stored week the next frame would be a first
    // run and not a change of week.
    Frames(1);
    Clock::Set(Utc(2026, 3, 9, 5, 0, 30));
    Frames(1);
  }
  WeeklyCompetition* weekly = nullptr;
};

TEST_F(WeeklyCompetitionTest, FirstRunStoresTheWeekAndShowsProgress) {
  Prefs::SetInt("Tickets", 1234);
  Clock::Set(Utc(2026, 3, 5, 12, 0));
  Frames(1);
  EXPECT_EQ(Prefs::GetInt(WeeklyCompetition::kWeekKey, 0), 10);
  EXPECT_EQ(core::MainManager::Tickets(), 1234);
  EXPECT_FALSE(RewardShown());
  EXPECT_EQ(weekly->CollectedTickets->text(), "1234/10000");
  // 12:00 UTC is Thursday 07:00 on the app clock, hence 24 - 7 = 17 hours and 60 minutes.
  EXPECT_EQ(weekly->Timer->text(), "Ends in 3d 17h 60m");
}

TEST_F(WeeklyCompetitionTest, AChangeOfWeekBelowTheGoalClearsTheTallySilently) {
  Prefs::SetInt("Tickets", 9999);
  CrossTheWeek();
  EXPECT_EQ(core::MainManager::Tickets(), 0);
  EXPECT_FALSE(RewardShown());
  EXPECT_EQ(Prefs::GetInt(WeeklyCompetition::kWeekKey, 0), 11);
}

TEST_F(WeeklyCompetitionTest, AChangeOfWeekAtTheGoalShowsThePlaceAndReward) {
  Prefs::SetInt("Tickets", 10000);
  CrossTheWeek();
  ASSERT_TRUE(RewardShown());
  EXPECT_EQ(core::MainManager::Tickets(), 0);
  EXPECT_EQ(weekly->RewardCollectedTickets->text(), "Congratulations! You collected 10000");
  // The label carries a suffix such as "th"; std::stoi reads the leading digits and stops there.
  const int place = std::stoi(weekly->Place->text());
  // At exactly the goal the place is the drawn number itself, so only its range can be checked.
  // The rewards at both ends of that range, 973 and 106, bound the reward below.
  EXPECT_GE(place, 70000);
  EXPECT_LE(place, 89999);
  EXPECT_GE(weekly->RewardTicketCount, 106);
  EXPECT_LE(weekly->RewardTicketCount, 973);
  EXPECT_EQ(weekly->Reward->text(), " " + std::to_string(weekly->RewardTicketCount));
  Frames(5);  // the same week: nothing more happens
  // A second draw in the later frames would leave a reward that no longer matches the place read
  // before them.
  EXPECT_EQ(weekly->RewardTicketCount, WeeklyCompetition::RewardOf(place));
}

TEST_F(WeeklyCompetitionTest, AnUnclaimedRewardIsShownAgainOnTheNextStart) {
  Prefs::SetInt("Tickets", 35000);
  CrossTheWeek();
  ASSERT_TRUE(RewardShown());
  // The texts are copied because Make() destroys the labels they come from.
  const std::string place = weekly->Place->text(), reward = weekly->Reward->text();
  Make();
  Frames(1);
  ASSERT_TRUE(RewardShown());
  EXPECT_EQ(weekly->Place->text(), place);
  EXPECT_EQ(weekly->Reward->text(), reward);
  EXPECT_EQ(weekly->RewardCollectedTickets->text(), "Congratulations! You collected 35000");
  // The tally is already 0, so the repeated window can't come from the tickets. It is rebuilt from
  // the stored place, reward and collected count.
  EXPECT_EQ(core::MainManager::Tickets(), 0);
}

TEST_F(WeeklyCompetitionTest, AStoredRewardThatIsNoneIsDroppedWithAWarning) {
  Prefs::SetInt(WeeklyCompetition::kCollectedKey, 12000);
  Prefs::SetInt(WeeklyCompetition::kPlaceKey, 500);
  // Far more than place 500 gives.
  Prefs::SetInt(WeeklyCompetition::kRewardKey, 9000);
  // Capturing starts before the component is made again, so that a warning from its start is
  // counted too.
  log::Capture capture;
  Make();
  Frames(1);
  EXPECT_EQ(capture.Count("WeeklyReward"), 1);
  EXPECT_FALSE(RewardShown());
  // The stored reward is removed as well, so the next start doesn't meet it again.
  EXPECT_FALSE(Prefs::HasKey(WeeklyCompetition::kRewardKey));
}

TEST_F(WeeklyCompetitionTest, DamagedStoredWeekStartsAgainWithAWarningAndPaysNothing) {
  struct Case {
    void (*store)();
    bool keptAside;  // a value of another type is kept aside by the store, which reports it
  };
  // The first two cases store a value of the wrong type, the last two an integer that is no week
  // number, one too high and one too low.
  for (const Case& c : {Case{[] { Prefs::SetString(WeeklyCompetition::kWeekKey, "abc"); }, true},
                        Case{[] { Prefs::SetFloat(WeeklyCompetition::kWeekKey, 3.5f); }, true},
                        Case{[] { Prefs::SetInt(WeeklyCompetition::kWeekKey, 900); }, false},
                        Case{[] { Prefs::SetInt(WeeklyCompetition::kWeekKey, 0); }, false}}) {
    // A new store for each case keeps the kept-aside copy and the repaired week of the case before
    // out of this one.
    Prefs::UseMemoryStore();
    c.store();
    Prefs::SetInt("Tickets", 15000);
    log::Capture capture;
    Clock::Set(Utc(2026, 3, 5, 12, 0));
    // Three frames show that the bad week is replaced at once: if it stayed, each further frame
    // would add to the counted lines.
    Frames(3);
    // One line reports the bad value; a kept-aside one gets the store's second line on the write.
    EXPECT_EQ(capture.Count("TournamentWeek"), c.keptAside ? 2 : 1);
    EXPECT_EQ(capture.Count("starts again"), c.keptAside ? 0 : 1);
    EXPECT_EQ(Prefs::HasKey("TournamentWeek.kept"), c.keptAside);
    // 15000 tickets are above the goal, so treating the damaged week as a change of week would
    // have paid a reward and cleared them.
    EXPECT_EQ(core::MainManager::Tickets(), 15000);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Prefs::GetInt(WeeklyCompetition::kWeekKey, 0), 10);
  }
}

}  // namespace
