/*
 * Spins the wheel in a loaded hub and follows each spin from choosing a segment, through the turn
 * and the settling turn, to the payment. The first two spins of a player have fixed results, and
 * later ones are drawn by weight, with money left out above a balance cap. The number of spins
 * made and the free spins left live in Prefs, so tests set them before LoadHub to pick the branch
 * they need. Time passes only through Frames, at 60 to the second.
 */
#include "rewards/spin_wheel.h"

#include <cmath>

#include "core/main_manager.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween_runner.h"
#include "platform/util/log.h"
#include "platform/util/random.h"
#include "tests/rewards/reward_hub_fixture.h"

using namespace platform;
using namespace rewards;

namespace {

class SpinWheelTest : public test::RewardHubTest {
 protected:
  SpinWheel& Wheel() { return *SpinWheel::instance; }
  // The disc's angle in 0..360.
  float DiscAngle() {
    // fmod keeps the sign of its first argument, so a disc turned backwards gives a negative rest
    // that the next line lifts by a full turn.
    float z = std::fmod(Wheel().SpinWheelSegments->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
  }
  // Where segment i comes to rest, in 0..360.
  static float RestAngle(int i) { return std::fmod(720.0f - (36.0f * float(i) + 18), 360.0f); }
  // Spins and runs until the reward is paid.
  void SpinToTheEnd() {
    Wheel().SpinButFunc();
    // Five seconds, enough for both turns and the flight of the reward.
    Frames(300);
    ASSERT_FALSE(Wheel().spinning());
  }
};

// Gives the shorter way round between two angles, so 359 and 1 count as close: 1 - 359 + 540 =
// 182, less 180 is 2. Adding 540 keeps the first argument of fmod positive for angles in 0..360.
float AngleBetween(float a, float b) {
  float d = std::fabs(std::fmod(a - b + 540.0f, 360.0f) - 180.0f);
  return d;
}

TEST_F(SpinWheelTest, ANewPlayersTwoSpinsLandOnSegmentsZeroAndTwoAndPayIntoTheTopBar) {
  LoadHub();
  EXPECT_EQ(TextOf("MainMenuButAvailableSpinText"), "2 Spins Available");
  Tap("SpinWheelButton");
  Frames(20);
  EXPECT_EQ(Wheel().SpinWheelRT->anchoredPosition.y, SpinWheel::kShownY);
  EXPECT_EQ(TextOf("AvailableSpinText"), "2 free spins available");

  Tap("SpinBut");
  EXPECT_EQ(Wheel().segmentToWin, 0);
  EXPECT_FALSE(Active("SpinBut"));
  EXPECT_FALSE(Active("SpinWheelSegmentsShadow"));
  // The cast drops a part of a frame, and the two extra frames make sure that the turn has ended.
  Frames(int(SpinWheel::kTurnSeconds * 60) + 2);
  // Before settling the disc stands at most 18 degrees off the segment's middle.
  EXPECT_LE(AngleBetween(DiscAngle(), RestAngle(0)), 18.01f);
  Frames(int(SpinWheel::kSettleSeconds * 60) + 2);
  EXPECT_NEAR(AngleBetween(DiscAngle(), RestAngle(0)), 0, 0.05f);
  EXPECT_TRUE(Active("SpinWheelSegmentsShadow"));
  // The default of 2 is what a new player has, so the check holds even while the key has not been
  // written.
  EXPECT_EQ(Prefs::GetInt("FreeSpins", 2), 2) << "the count falls when the reward is paid";
  Frames(200);
  EXPECT_EQ(core::MainManager::Tickets(), 100);
  EXPECT_EQ(TextOf("TicketsText"), "100");
  EXPECT_EQ(TextOf("AvailableSpinText"), "1 free spins available");

  SpinToTheEnd();
  EXPECT_EQ(Wheel().segmentToWin, 2);
  EXPECT_NEAR(AngleBetween(DiscAngle(), RestAngle(2)), 0, 0.05f);
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 0.25f);
  EXPECT_EQ(TextOf("MoneyText"), "$0.25");
  EXPECT_EQ(Prefs::GetInt("SpinCount"), 2);
  EXPECT_EQ(TextOf("AvailableSpinText"), "0 free spins available");
  EXPECT_EQ(TextOf("MainMenuButAvailableSpinText"), "2 Spins Available");
  EXPECT_TRUE(Active("GetSpinsBut"));
  EXPECT_FALSE(Active("SpinBut"));
}

TEST_F(SpinWheelTest, ASpinWithoutFreeSpinsChangesNothing) {
  Prefs::SetInt("FreeSpins", 0);
  Prefs::SetInt("SpinCount", 5);
  LoadHub();
  float angle = Wheel().SpinWheelSegments->localEulerAngles().z;
  // Called directly because the spin button is hidden without free spins; the method has to refuse
  // by itself.
  Wheel().SpinButFunc();
  Frames(300);
  EXPECT_EQ(Prefs::GetInt("FreeSpins", 2), 0);
  EXPECT_EQ(Prefs::GetInt("SpinCount"), 5);
  EXPECT_EQ(core::MainManager::Tickets(), 0);
  EXPECT_EQ(core::MainManager::BoosterTime, 0);
  EXPECT_EQ(Wheel().SpinWheelSegments->localEulerAngles().z, angle);
}

// Weights are added up until they pass the drawn value. For 0.35 the sums are 0.1, 0.2, 0.3 and
// 0.4, which stops at index 3. Five weights of 0.1 reach only 0.5, so 0.7 finds no segment and the
// given fallback comes back.
TEST_F(SpinWheelTest, TheDrawWalksTheWeightsInOrder) {
  std::vector<SpinWheelSegment> tenths(10, {0.1f, "Tickets", 10});
  std::vector<SpinWheelSegment> half(5, {0.1f, "Tickets", 10});
  struct Case {
    const std::vector<SpinWheelSegment>& segments;
    float v;
    int expected;
  };
  // Beyond the weights the previous result (104 here) stays.
  for (const Case& c :
       {Case{tenths, 0.35f, 3}, Case{tenths, 0, 0}, Case{tenths, 0.999f, 9}, Case{half, 0.7f, 104}})
    EXPECT_EQ(SpinWheel::SegmentAt(c.segments, c.v, 104), c.expected) << c.v;
}

TEST_F(SpinWheelTest, DrawnSpinsSkipMoneyAboveABalanceOf8Point9) {
  LoadHub();
  Random::InitState(11);
  // 9.0 lies above the cap and 8.9 does not, so the same loop must find no money in one pass and
  // some in the other.
  for (float balance : {9.0f, 8.9f}) {
    core::MainManager::SetMoney(balance);
    int money = 0;
    // Starts at 3 because spins 1 and 2 are fixed and would not test the draw.
    for (int spin = 3; spin < 400; ++spin)
      money += Wheel().SegmentsData[Wheel().ChooseSegment(spin)].Type == "Money";
    if (balance > SpinWheel::kMoneyCap)
      EXPECT_EQ(money, 0);
    else
      EXPECT_GT(money, 0);
  }
  // The two fixed first spins pay their segments whatever the balance.
  EXPECT_EQ(Wheel().ChooseSegment(2), 2);
}

TEST_F(SpinWheelTest, ABoosterWinAddsTenMinutesWithoutFlyingIcons) {
  // Two spins already made put the next one past the fixed results, so it is drawn from the
  // segments set below.
  Prefs::SetInt("SpinCount", 2);
  LoadHub();
  Wheel().SegmentsData = std::vector<SpinWheelSegment>(10, {0.1f, "Booster", 0});
  core::MainManager::BoosterTime = 30;
  Wheel().SpinButFunc();
  Frames(110);  // the turn and the settling turn: paid at once
  EXPECT_FALSE(Wheel().spinning());
  EXPECT_FALSE(Active("TicketsAnim"));
  EXPECT_FALSE(Active("MoneyAnim"));
  // The win adds 600 seconds to the 30 left, and the booster keeps running down during the 110
  // frames, which take 1.83 seconds.
  EXPECT_NEAR(core::MainManager::BoosterTime, 630 - 110 / 60.0f, 0.1f);
  EXPECT_EQ(Prefs::GetInt("FreeSpins", 2), 1);
  EXPECT_TRUE(Active("TopUI/BoosterGO"));
}

TEST_F(SpinWheelTest, TheVideoAddsTwoSpins) {
  Prefs::SetInt("FreeSpins", 0);
  LoadHub();
  Tap("SpinWheelButton");
  Frames(20);
  Tap("GetSpinsBut");
  Frames(2);
  ASSERT_TRUE(Active("AdScreen"));
  Frames(80);
  Tap("AdClose");
  Frames(2);
  EXPECT_EQ(Prefs::GetInt("FreeSpins", 2), 2);
  EXPECT_EQ(TextOf("AvailableSpinText"), "2 free spins available");
  EXPECT_TRUE(Active("SpinBut"));
  EXPECT_FALSE(Active("GetSpinsBut"));
}

// The stored count is used as it is and not raised to zero first, so the video brings -3 to -1 and
// the player still cannot spin.
TEST_F(SpinWheelTest, AStoredCountBelowZeroIsShownRefusesTheSpinAndTheVideoAddsTwoToIt) {
  Prefs::SetInt("FreeSpins", -3);
  LoadHub();
  EXPECT_EQ(SpinWheel::FreeSpins(), -3);
  EXPECT_EQ(TextOf("MainMenuButAvailableSpinText"), "-3 Spins Available");
  Tap("SpinWheelButton");
  Frames(20);
  EXPECT_EQ(TextOf("AvailableSpinText"), "-3 free spins available");
  EXPECT_TRUE(Active("GetSpinsBut"));
  EXPECT_FALSE(Active("SpinBut"));
  Wheel().SpinButFunc();
  EXPECT_FALSE(Wheel().spinning()) << "no spin at zero or below";
  Tap("GetSpinsBut");
  Frames(82);
  Tap("AdClose");
  Frames(2);
  EXPECT_EQ(Prefs::GetInt("FreeSpins"), -1);
  EXPECT_EQ(TextOf("AvailableSpinText"), "-1 free spins available");
  EXPECT_TRUE(Active("GetSpinsBut"));
}

TEST_F(SpinWheelTest, SegmentLayoutsTheDrawCannotWorkWithAreRejected) {
  using Segments = std::vector<SpinWheelSegment>;
  Segments allMoney(10, {0.1f, "Money", 1});
  // With a weight of zero this segment can never be drawn. Above the money cap the draw would have
  // nothing to land on, so having a ticket segment in the list is not enough.
  allMoney[4] = {0, "Tickets", 50};  // a ticket segment the weights never reach
  struct Case {
    Segments segments;
    size_t discChildren;
    bool rejected;
  };
  // Besides that layout, a wheel of two segments is refused, and so is a disc whose number of
  // children differs from the number of segments.
  for (const Case& c :
       {Case{Segments(10, {0.1f, "Tickets", 5}), 10, false},
        Case{Segments(2, {0.5f, "Tickets", 5}), 2, true},
        Case{Segments(10, {0.1f, "Tickets", 5}), 9, true}, Case{allMoney, 10, true}})
    EXPECT_EQ(!SpinWheel::CheckSegmentsData(c.segments, c.discChildren), c.rejected)
        << c.segments.size() << " segments, disc of " << c.discChildren;

  // Built into the hub, such a layout is named in the log and the wheel does not spin.
  log::Capture capture;
  // Replaces the builder registered by the fixture, so it has to come before LoadHub. The
  // fixture's destructor takes it out again.
  core::RegisterHubFeature("SpinWheelButton", [allMoney](GameObject& canvas, Button& tile) {
    BuildSpinWheel(canvas, tile, allMoney);
  });
  Prefs::SetInt("SpinCount", 2);
  LoadHub();
  EXPECT_EQ(capture.Count("Hub: SpinWheel.SegmentsData rejected"), 1);
  // A balance above the cap and two spins already made lead to the draw this layout cannot serve.
  // The unchanged spin count shows that no spin began.
  core::MainManager::SetMoney(20);
  Wheel().SpinButFunc();
  Frames(300);
  EXPECT_EQ(Prefs::GetInt("SpinCount"), 2);
  EXPECT_FALSE(Active("SpinBut"));
}

}  // namespace
