// End to end: the hub's spin wheel and lotto, tapped the way a player does.
#include <set>

#include "app/hub_runner.h"
#include "platform/store/settings_store.h"

namespace {
using RewardsTest = test::HubTest;

// Scripts wait 2.5 s before tapping AdClose, just past the 2 s video. Raising the video length
// here means raising those waits too.
constexpr const char* kShortAds = "HUB_ADS_VIDEO_SECONDS=2 HUB_ADS_LOAD_SECONDS=0.5";

// The first spin is expected to pay 100 tickets and the second $0.25. With no free spins left,
// SpinBut gives way to GetSpinsBut, and the video's two spins swap them back.
TEST_F(RewardsTest, ANewPlayerSpinsTwiceAndAVideoGivesTwoMore) {
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
expect-text MainMenuButAvailableSpinText 2 Spins Available
tap SpinWheelButton
wait 0.5
expect-text AvailableSpinText 2 free spins available
expect-all-tappable SpinWheelRT
tap SpinBut
expect-inactive SpinBut
wait 2
expect-active TicketsAnim
wait 3
expect-text TicketsText 100
expect-text AvailableSpinText 1 free spins available
tap SpinBut
wait 5
expect-text MoneyText $0.25
expect-text AvailableSpinText 0 free spins available
expect-text MainMenuButAvailableSpinText 2 Spins Available
expect-inactive SpinBut
expect-all-tappable SpinWheelRT
tap GetSpinsBut
expect-active AdScreen
wait 2.5
tap AdClose
frames 2
expect-text AvailableSpinText 2 free spins available
expect-active SpinBut
expect-inactive GetSpinsBut
tap HideSpinWheel
wait 0.5
expect-inactive SpinWheelRT
expect-all-tappable
)"),
                kShortAds),
            0)
      << errors;
  // The spins are stored: a restart shows the two the video gave.
  EXPECT_EQ(Hub("--headless --fast --script " +
                Script("frames 3\nexpect-text MainMenuButAvailableSpinText 2 Spins Available\n"
                       "expect-text TicketsText 100\n")),
            0)
      << errors;
}

// Three runs share one data folder and differ in --clock, which stands in for the passing hours.
// Picks confirmed at 12:00 are drawn at 20:00, so at 19:00:30 there are 59 min 30 s left, shown as
// 0h 60m.
TEST_F(RewardsTest, PicksConfirmedTodayAreCollectedAfterARestartEightHoursLater) {
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:00:00Z --script " + Script(R"(
frames 3
expect-text ButtonText PICK THE NUMBERS!
tap LottoButton
wait 0.5
expect-active ChooseScreen
expect-all-tappable LottoUiRt
tap PickNumberBut(4)
tap PickNumberBut(8)
tap PickNumberBut(15)
tap PickNumberBut(16)
tap PickNumberBut(23)
tap PickNumberBut(42)
expect-text PickedNumbersImgs[5]/Number 42
expect-all-tappable LottoUiRt
tap ConfirmBut
frames 2
expect-active PickedScreen
expect-text PickedScreenNumbers[5] 42
expect-text TimerTextPickedScreen Result in 7h 60m
expect-all-tappable LottoUiRt
tap HideLottoUi
wait 0.5
expect-text ButtonText You picked the numbers
expect-text TimerTextMenuBut Result in 7h 60m
)")),
            0)
      << errors;
  // Seven hours on, the draw is still ahead; eight hours on it is made.
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T19:00:30Z --script " +
                Script("frames 3\nexpect-text TimerTextMenuBut Result in 0h 60m\n")),
            0)
      << errors;
  // The clock is 30 s past the eight hours, so the draw is due. The fixed seed keeps the drawn
  // numbers, and with them the kind of prize, the same from run to run. Picks 0 and 5 are checked
  // as the first and last of the six.
  EXPECT_EQ(Hub("--headless --fast --seed 1 --clock 2026-03-06T20:00:30Z --script " + Script(R"(
frames 3
expect-text ButtonText TAKE YOUR WINNINGS!
expect-inactive TimerTextMenuBut
tap LottoButton
wait 0.5
expect-active ResultsScreen
expect-text PlayerNumbersImgs[0]/Number 4
expect-text PlayerNumbersImgs[5]/Number 42
expect-all-tappable LottoUiRt
tap GetReward
wait 3.5
expect-inactive LottoUiRt
expect-text ButtonText PICK THE NUMBERS!
)")),
            0)
      << errors;

  // Opened only after the hub process has ended, so it reads what that run left on disk.
  platform::SettingsStore store(dir / "data" / platform::SettingsStore::kFileName);
  // Collecting resets each stored pick to -1. The default of 0 makes a missing key fail as well,
  // so the reset must really have been written.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(store.GetInt("LottoPickedNumbers_" + std::to_string(i), 0), -1) << i;
  // A ticket prize (four matches, paid in money, are drawn too rarely to meet with this seed).
  const std::set<int> ticketPrizes{250, 500, 750, 1200};
  // The player started with no tickets and did nothing else that pays, so the balance is the prize
  // itself and must equal one of the set's amounts exactly.
  EXPECT_TRUE(ticketPrizes.count(store.GetInt("Tickets")) == 1) << store.GetInt("Tickets");
}

TEST_F(RewardsTest, TheLottoDrawComesEightHoursAfterTheConfirmWhileTheHubStaysOpen) {
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T06:00:00Z --script " + Script(R"(
frames 3
tap LottoButton
wait 0.5
tap PickNumberBut(4)
tap PickNumberBut(8)
tap PickNumberBut(15)
tap PickNumberBut(16)
tap PickNumberBut(23)
tap PickNumberBut(42)
tap ConfirmBut
wait 3600
wait 3600
wait 3600
wait 3600
wait 3600
wait 3600
wait 3599.5
expect-text TimerTextMenuBut Result in 1h 00m
wait 3599
expect-text ButtonText You picked the numbers
wait 2
expect-text ButtonText TAKE YOUR WINNINGS!
)"),
                "HUB_ADS_FILL_RATE=0"),
            0)
      << errors;
}

TEST_F(RewardsTest, ANegativeStoredSpinCountIsShownAndAVideoAddsTwoToIt) {
  {
    platform::SettingsStore store(dir / "data" / "settings.db");
    store.SetInt("FreeSpins", -3);
  }
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
expect-text MainMenuButAvailableSpinText -3 Spins Available
tap SpinWheelButton
wait 0.5
expect-text AvailableSpinText -3 free spins available
expect-inactive SpinBut
tap GetSpinsBut
wait 2.5
tap AdClose
frames 2
expect-text AvailableSpinText -1 free spins available
expect-active GetSpinsBut
)"),
                kShortAds),
            0)
      << errors;
}

// Closing the rules must lead back to the number choice, with the lotto panel still open beneath.
// No clock is set, since nothing here depends on the draw time.
TEST_F(RewardsTest, TheLottoRulesOpenOverTheLottoPanel) {
  EXPECT_EQ(Hub("--headless --fast --script " + Script(R"(
frames 3
tap LottoButton
wait 0.5
tap LottoUiRt/ShowLottoRules
wait 0.5
expect-active LottoRules
expect-tappable HideLottoRules
tap HideLottoRules
wait 0.5
expect-inactive LottoRules
expect-active ChooseScreen
)")),
            0)
      << errors;
}

}  // namespace
