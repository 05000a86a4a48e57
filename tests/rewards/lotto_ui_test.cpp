/*
 * Plays the lotto in a loaded hub: picking six numbers, waiting eight hours for the draw, seeing
 * the results and collecting the prize. State passes from one hub load to the next through Prefs,
 * which hold the picks, the draw moment and a prize still owed. For that reason tests store values
 * before LoadHub and then check which screen the panel starts on. Time is moved by running frames,
 * 60 to the second. Draws are either given to ShowDraw, which fixes the prize, or made at random
 * and checked for their limits.
 */
#include "rewards/lotto_ui.h"

#include <set>

#include "core/main_manager.h"
#include "platform/store/prefs.h"
#include "platform/util/log.h"
#include "platform/util/random.h"
#include "tests/rewards/reward_hub_fixture.h"

using namespace platform;
using namespace rewards;
using Numbers = LottoUi::Numbers;

namespace {

class LottoUiTest : public test::RewardHubTest {
 protected:
  // Looked up at each use instead of being kept, because LoadHub builds the hub anew and a
  // reference from before the load would be stale.
  LottoUi& Lotto() { return *LottoUi::instance; }
  // Slots 0 to 4 hold the main picks and slot 5 the lucky one; the same order is used for drawn
  // numbers.
  void StorePicks(const Numbers& picks) {
    for (int i = 0; i < 6; ++i) Prefs::SetInt("LottoPickedNumbers_" + std::to_string(i), picks[i]);
  }
  // A missing key reads as -1, so cleared picks look the same whether their keys were deleted or
  // set to -1.
  Numbers StoredKeys() {
    Numbers n;
    for (int i = 0; i < 6; ++i) n[i] = Prefs::GetInt("LottoPickedNumbers_" + std::to_string(i), -1);
    return n;
  }
  void Pick(int n) { Tap("PickNumberBut(" + std::to_string(n) + ")"); }
  // Opens the panel on a results screen for picks whose draw moment has passed.
  void OpenResults(const Numbers& picks) {
    // The picks must be stored before the load, since the hub decides between choosing, waiting
    // and results as it starts. With all six there and no draw moment ahead, it shows the results.
    StorePicks(picks);
    LoadHub();
    Tap("LottoButton");
    Frames(20);
    ASSERT_TRUE(Active("ResultsScreen"));
  }
  Color ColorOf(const std::string& name) { return Find(name).GetComponent<Image>()->color(); }
};

// The expected texts fit dropping the fraction of a second first and then rounding the minutes up,
// without carrying 60 into the hours. 28799.9 becomes 28799, which is 7 hours and 3599 seconds, so
// "7h 60m". 61 seconds give 2 minutes, while 0.5 counts as 0 and gives "00m".
TEST_F(LottoUiTest, TheCountdownShowsHoursAndMinutesRoundedUp) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case& c : {Case{28800, "Result in 8h 00m"}, Case{28770, "Result in 7h 60m"},
                        Case{28799.9f, "Result in 7h 60m"}, Case{28740, "Result in 7h 59m"},
                        Case{3600, "Result in 1h 00m"}, Case{61, "Result in 0h 02m"},
                        Case{0.5f, "Result in 0h 00m"}})
    EXPECT_EQ(LottoUi::TimerText(c.seconds), c.text) << c.seconds;
}

// Near 28800 a single-precision float moves in steps of about 0.002 s, so taking 1/60 s off it
// each frame would round every time and drift by minutes over the wait. The test runs all the
// frames to show that the countdown does not.
TEST_F(LottoUiTest, TheCountdownKeepsToTheDrawMomentThroughEightHoursOfFrames) {
  LoadHub();
  for (int i = 0; i < 6; ++i) Lotto().RandomPick();
  Lotto().ConfirmButFunc();
  constexpr int kFramesAnHour = 3600 * 60;
  // Leaves 3600.5 seconds, shown as "1h 00m" because the half second is dropped.
  Frames(7 * kFramesAnHour - 30);
  EXPECT_EQ(TextOf("TimerTextMenuBut"), "Result in 1h 00m") << "half a second before 7 hours";
  Frames(kFramesAnHour - 30);
  EXPECT_EQ(TextOf("ButtonText"), "You picked the numbers") << "a second before the draw";
  // The last check stood 60 frames before the draw, so 61 frames end just past it.
  Frames(61);
  EXPECT_EQ(TextOf("ButtonText"), "TAKE YOUR WINNINGS!") << "at the draw moment";
}

// The match count includes the lucky number. Five with it means four main matches and pays 100,
// while five without it means all main numbers and pays 500. Prizes are tickets up to three
// matches and money from four on.
TEST_F(LottoUiTest, ThePrizeTable) {
  struct Case {
    int matches;
    bool lucky;
    int amount;
    bool money;
  };
  for (const Case& c :
       {Case{0, false, 250, false}, Case{1, true, 500, false}, Case{2, false, 750, false},
        Case{3, true, 1200, false}, Case{4, false, 3, true}, Case{5, true, 100, true},
        Case{5, false, 500, true}, Case{6, true, 10000, true}}) {
    LottoUi::Prize prize = LottoUi::PrizeFor(c.matches, c.lucky);
    EXPECT_EQ(prize.amount, c.amount) << c.matches;
    EXPECT_EQ(prize.money, c.money) << c.matches;
  }
}

TEST_F(LottoUiTest, TheShapedDrawNeverMatchesMoreThanFourAndFourOnlyAtASmallBalance) {
  // Picks that share most of the board's low numbers, so big matches would be common unshaped.
  const Numbers picks{0, 1, 2, 3, 4, 5};
  // A fixed seed makes the 3000 draws the same in each run.
  Random::InitState(3);
  // 5.0 lies above the four-match cap and 0.69 does not, so the two balances cover both limits.
  for (float money : {5.0f, 0.69f}) {
    int most = 0;
    for (int i = 0; i < 3000; ++i) {
      Numbers drawn = LottoUi::Draw(picks, money);
      std::set<int> distinct(drawn.begin(), drawn.end());
      // The set drops repeats, so six entries mean that the lucky number differs from the five
      // main ones as well.
      ASSERT_EQ(distinct.size(), 6u);
      ASSERT_GE(*distinct.begin(), 0);
      ASSERT_LE(*distinct.rbegin(), 59);
      most = std::max(most, LottoUi::CountCommon(drawn, picks));
    }
    EXPECT_LE(most, money > LottoUi::kFourMatchMoneyCap ? 3 : 4) << money;
  }
}

TEST_F(LottoUiTest, PickingFiveNumbersThenALuckyOneThatCanBeReplaced) {
  LoadHub();
  EXPECT_EQ(TextOf("ButtonText"), "PICK THE NUMBERS!");
  Tap("LottoButton");
  Frames(20);
  EXPECT_EQ(Lotto().LottoUiRt->anchoredPosition.y, LottoUi::kShownY);
  ASSERT_TRUE(Active("ChooseScreen"));
  Pick(7);
  Pick(7);  // a number already picked does nothing
  EXPECT_EQ(Lotto().PickedNumbersCount, 1);
  // Fills the main slots but leaves the lucky one open, so a random pick is still offered and
  // confirming is not.
  for (int n : {13, 22, 41, 59}) Pick(n);
  EXPECT_EQ(TextOf("PickedNumbersImgs[4]/Number"), "59");
  EXPECT_EQ(TextOf("PickScreenDescription"),
            "<color=#989898>Pick 5 numbers</color> \n <b>Then pick your lucky number</b>");
  EXPECT_TRUE(Active("RandomPickBut"));
  EXPECT_FALSE(Active("ConfirmBut"));

  Pick(3);
  // With the main slots full, a tap always goes to the lucky slot. Button 3 returns to its
  // unpicked look, and button 7 takes the lucky look although it is also a main pick.
  Pick(7);  // replaces the lucky 3; the lucky number may repeat a main one
  EXPECT_EQ(Lotto().PickedNumbers, (Numbers{7, 13, 22, 41, 59, 7}));
  EXPECT_EQ(TextOf("PickedNumbersImgs[5]/Number"), "7");
  EXPECT_EQ(ColorOf("PickNumberBut(3)"), Lotto().NotPickedNumberSprite.color);
  EXPECT_EQ(ColorOf("PickNumberBut(7)"), Lotto().PickedLuckyNumberButSprite.color);
  EXPECT_FALSE(Active("RandomPickBut"));

  Tap("ConfirmBut");
  EXPECT_EQ(StoredKeys(), (Numbers{7, 13, 22, 41, 59, 7}));
  // 28800 seconds are the eight hours until the draw. One frame later less than that is left, so
  // the text already changes to "7h 60m".
  EXPECT_FLOAT_EQ(LottoUi::TimeToClose, 28800);
  EXPECT_EQ(TextOf("TimerTextPickedScreen"), "Result in 8h 00m");
  Frames(1);
  EXPECT_EQ(TextOf("TimerTextPickedScreen"), "Result in 7h 60m");
  EXPECT_EQ(TextOf("TimerTextMenuBut"), "Result in 7h 60m");
  EXPECT_EQ(TextOf("ButtonText"), "You picked the numbers");
  EXPECT_EQ(TextOf("PickedScreenNumbers[0]"), "7");
  EXPECT_EQ(TextOf("PickedScreenNumbers[5]"), "7");
  EXPECT_FALSE(Active("Flare"));

  // A reload of the hub counts on from the stored moment.
  Frames(600);
  LoadHub();
  // 601 frames ran before the reload and 3 within it, about 10.07 seconds in all; the tolerance
  // takes up the difference.
  EXPECT_NEAR(LottoUi::TimeToClose, 28800 - 10.1f, 0.2f);
  EXPECT_TRUE(Active("TimerBadge"));
}

TEST_F(LottoUiTest, RandomPicksFillTheSlotsWithDistinctNumbersThenTheLuckyOne) {
  LoadHub();
  Tap("LottoButton");
  Random::InitState(5);
  for (int i = 0; i < 6; ++i) Tap("RandomPickBut");
  // Only the first five go into the set, so the lucky number can be tested against them
  // separately.
  std::set<int> main(Lotto().PickedNumbers.begin(), Lotto().PickedNumbers.begin() + 5);
  EXPECT_EQ(main.size(), 5u);
  EXPECT_GE(Lotto().PickedNumbers[5], 0);
  EXPECT_EQ(main.count(Lotto().PickedNumbers[5]), 0u);
  EXPECT_TRUE(Active("ConfirmBut"));
}

TEST_F(LottoUiTest, TheResultsScreenMarksMatchesAndPricesThem) {
  OpenResults({10, 11, 12, 13, 14, 15});
  EXPECT_EQ(TextOf("ButtonText"), "TAKE YOUR WINNINGS!");
  // Three main matches; the main pick 14 drawn as the lucky number does not count.
  Lotto().ShowDraw({10, 11, 12, 13, 14, 15}, {12, 40, 10, 50, 11, 14});
  // 10, 11 and 12 match in any position. 13 was not drawn, 14 was drawn only as the lucky number,
  // and the lucky 15 meets a 14, so the count is 3 and the prize 1200 tickets.
  EXPECT_EQ(Lotto().MatchedNumbers, 3);
  EXPECT_EQ(TextOf("Reward"), "1200");
  EXPECT_EQ(TextOf("WinNumbersImgs[0]/Number"), "12");
  EXPECT_EQ(TextOf("PlayerNumbersImgs[3]/Number"), "13");
  EXPECT_EQ(ColorOf("WinNumbersImgs[2]"), Lotto().YellowNumber.color);
  EXPECT_EQ(ColorOf("PlayerNumbersImgs[0]"), Lotto().YellowNumber.color);
  EXPECT_EQ(Find("WinNumbersImgs[2]/Number").GetComponent<Text>()->color(), Color::Hex(0x323232));
  // Numbers without a match keep a look that tells their kind: yellow for a drawn main number,
  // green for the drawn lucky one, grey for the player's own.
  EXPECT_EQ(ColorOf("WinNumbersImgs[1]"), Lotto().ResultsScreenNotMatchedYel.color);
  EXPECT_EQ(ColorOf("WinNumbersImgs[5]"), Lotto().ResultsScreenNotMatchedGreen.color);
  EXPECT_EQ(ColorOf("PlayerNumbersImgs[4]"), Lotto().ResultsScreenNotMatchedGrey.color);
  EXPECT_TRUE(Active("DoubleTicketsBut"));
  EXPECT_TRUE(Active("TicketsIcon"));
  EXPECT_FALSE(Active("MoneyIcon"));

  // Four with the lucky number: money 3, no double offer; the next draw starts unmarked.
  Lotto().ShowDraw({10, 11, 12, 13, 14, 15}, {10, 11, 12, 40, 41, 15});
  // Three main matches and the lucky 15 make four, which moves the prize from tickets to money.
  // Pick 13 matches nothing in either draw.
  EXPECT_EQ(Lotto().MatchedNumbers, 4);
  EXPECT_EQ(TextOf("Reward"), "3");
  EXPECT_EQ(ColorOf("WinNumbersImgs[5]"), Lotto().GreenNumber.color);
  EXPECT_EQ(ColorOf("PlayerNumbersImgs[3]"), Lotto().ResultsScreenNotMatchedGrey.color);
  EXPECT_FALSE(Active("DoubleTicketsBut"));
  EXPECT_FALSE(Active("TicketsIcon"));
  EXPECT_TRUE(Active("MoneyIcon"));
}

TEST_F(LottoUiTest, CollectingPaysOnceClearsThePicksAndSlidesOut) {
  OpenResults({1, 2, 3, 4, 5, 6});
  Lotto().ShowDraw({1, 2, 3, 4, 5, 6}, {1, 20, 30, 40, 50, 59});
  Tap("GetReward");
  // The second tap must not start another payment; the total of 500 further down would show it.
  Tap("GetReward");
  EXPECT_EQ(StoredKeys(), (Numbers{-1, -1, -1, -1, -1, -1}));
  EXPECT_FALSE(Active("DoubleTicketsBut"));
  // The prize flies for 2.7 s, then the panel slides out; opening it again during the slide
  // does not lose the prize.
  Frames(170);
  EXPECT_EQ(core::MainManager::Tickets(), 0);
  Tap("LottoButton");
  Frames(60);
  EXPECT_EQ(core::MainManager::Tickets(), 500);
  EXPECT_EQ(TextOf("TicketsText"), "500");
  EXPECT_TRUE(Active("ChooseScreen"));
  EXPECT_EQ(TextOf("ButtonText"), "PICK THE NUMBERS!");
  // Another load would pay a prize still noted as owed, so an unchanged 500 shows that the note
  // was removed with the payment.
  LoadHub();
  EXPECT_EQ(core::MainManager::Tickets(), 500);
  EXPECT_EQ(TextOf("ButtonText"), "PICK THE NUMBERS!");
}

TEST_F(LottoUiTest, APrizeStillInFlightWhenTheHubEndsIsPaidOnceAtTheNextStart) {
  struct Case {
    Numbers drawn;
    const char* owedKey;
    int tickets;
    float money;
  };
  // One match: 500 tickets; four with a balance of 0: money 3.
  for (const Case& c : {Case{{1, 20, 30, 40, 50, 59}, "UnclaimedLottoTickets", 500, 0},
                        Case{{1, 2, 3, 40, 50, 6}, "UnclaimedLottoMoney", 0, 3}}) {
    // The second case needs a clean store: tickets from the first would spoil the counts, and four
    // matches are tried at a balance of 0.
    Prefs::DeleteAll();
    OpenResults({1, 2, 3, 4, 5, 6});
    Lotto().ShowDraw({1, 2, 3, 4, 5, 6}, c.drawn);
    Tap("GetReward");
    Frames(30);
    // Mid-flight: the picks are gone and the prize is owed, nothing is paid yet.
    EXPECT_EQ(StoredKeys(), (Numbers{-1, -1, -1, -1, -1, -1}));
    // One of the two amounts is zero in each case, so the sum is the owed prize whichever kind it
    // is: 500 + 0 or 0 + 3.
    EXPECT_EQ(Prefs::GetInt(c.owedKey, 0), c.tickets + int(c.money)) << c.owedKey;
    EXPECT_EQ(core::MainManager::Tickets(), 0);
    // The hub ends with the prize in the air; the next start pays it, and only once.
    LoadHub();
    // The second load shows that the first one cleared the debt when it paid.
    LoadHub();
    EXPECT_EQ(core::MainManager::Tickets(), c.tickets) << c.owedKey;
    EXPECT_FLOAT_EQ(core::MainManager::Money(), c.money) << c.owedKey;
    EXPECT_FALSE(Prefs::HasKey(c.owedKey));
    EXPECT_EQ(TextOf("ButtonText"), "PICK THE NUMBERS!");
  }
}

TEST_F(LottoUiTest, AnOwedPrizeOutsideThePrizeTableIsKeptUnpaidWithOneWarning) {
  // One value below zero and one just above 10000, the largest prize. Neither is paid or erased,
  // and loading twice gives a single warning per value.
  for (int owed : {-5, 10001}) {
    Prefs::SetInt("UnclaimedLottoTickets", owed);
    log::Capture capture;
    LoadHub();
    LoadHub();
    EXPECT_EQ(capture.Count("Lotto: the owed prize"), 1) << owed;
    EXPECT_EQ(core::MainManager::Tickets(), 0);
    EXPECT_EQ(Prefs::GetInt("UnclaimedLottoTickets", 0), owed);
  }
}

TEST_F(LottoUiTest, TheDoubleVideoDoublesATicketPrize) {
  OpenResults({1, 2, 3, 4, 5, 6});
  // 1 and 2 match, which is worth 750 tickets, so the watched video makes it 1500.
  Lotto().ShowDraw({1, 2, 3, 4, 5, 6}, {1, 2, 30, 40, 50, 59});
  Tap("DoubleTicketsBut");
  Frames(2);
  ASSERT_TRUE(Active("AdScreen"));
  // 80 frames are 1.33 seconds, past the end of the 1 s video, so closing it earns the reward.
  Frames(80);
  Tap("AdClose");
  Frames(2);
  EXPECT_EQ(TextOf("Reward"), "1500");
  EXPECT_FALSE(Active("DoubleTicketsBut"));
  Tap("GetReward");
  // Four seconds cover the flight and the slide-out, after which the tickets are in the balance.
  Frames(240);
  EXPECT_EQ(core::MainManager::Tickets(), 1500);
}

TEST_F(LottoUiTest, EachHubLoadBeforeCollectingDrawsAgain) {
  OpenResults({1, 2, 3, 4, 5, 6});
  std::set<std::string> draws;
  for (int load = 0; load < 5; ++load) {
    LoadHub();
    ASSERT_TRUE(LottoUi::instance->ResultsScreen->activeSelf());
    std::string drawn;
    for (const auto& img : Lotto().WinNumbersImgs)
      drawn += img->gameObject().Child(0).GetComponent<Text>()->text() + " ";
    draws.insert(drawn);
  }
  // Only asks for two different draws among five, since single draws may happen to repeat. The
  // picks stay stored because nothing was collected.
  EXPECT_GT(draws.size(), 1u);
  EXPECT_EQ(StoredKeys(), (Numbers{1, 2, 3, 4, 5, 6}));
}

TEST_F(LottoUiTest, DamagedStoredPicksStartCleanWithOneWarning) {
  // Four kinds of damage: a number above 59, a main number given twice, a missing main pick and a
  // negative lucky number.
  for (const Numbers& bad : {Numbers{1, 2, 3, 4, 60, 6}, Numbers{1, 2, 2, 4, 5, 6},
                             Numbers{1, 2, 3, -1, 5, 6}, Numbers{1, 2, 3, 4, 5, -7}}) {
    log::Capture capture;
    StorePicks(bad);
    LoadHub();
    LoadHub();
    EXPECT_EQ(capture.Count("Lotto: the stored picks"), 1) << bad[4];
    EXPECT_TRUE(Lotto().ChooseScreen->activeSelf());
    EXPECT_EQ(TextOf("ButtonText"), "PICK THE NUMBERS!");
    EXPECT_FALSE(Active("TimerBadge"));
  }
  // Damaged picks with a draw moment still ahead wait for nothing.
  core::MainManager::instance->SetLottoRewardTime();
  LoadHub();
  EXPECT_TRUE(Lotto().ChooseScreen->activeSelf());
}

// Unreadable text is treated like a draw moment that has passed, so the player gets the results
// instead of waiting. The text itself stays in the store.
TEST_F(LottoUiTest, ADrawMomentThatIsNoDateCountsAsNoneWithAWarning) {
  StorePicks({1, 2, 3, 4, 5, 6});
  Prefs::SetString("RewardTime", "tomorrow");
  log::Capture capture;
  LoadHub();
  EXPECT_EQ(capture.Count("\"RewardTime\" is not a date"), 1);
  EXPECT_TRUE(Lotto().ResultsScreen->activeSelf());
  EXPECT_EQ(Prefs::GetString("RewardTime"), "tomorrow");
}

}  // namespace
