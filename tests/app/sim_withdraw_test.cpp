// The simulated player's withdrawal: one app start of a player whose balance allows it sends the
// request through the profile's withdraw window, and the wallet's fall is counted as withdrawn,
// not as money earned.
#include "app/sim/simulator.h"
#include "core/main_manager.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/clock.h"
#include "platform/util/log.h"
#include "tests/app/hub_runner.h"

namespace {

class SimWithdrawTest : public test::HubTest {
 protected:
  SimWithdrawTest() {
    platform::AppSettings settings;
    settings.Set(core::MainManager::kMoneyKeySetting, std::getenv("HUB_MONEY_KEY"));
    platform::AppSettings::SetCurrent(settings);
    platform::log::SetQuiet(true);
  }
  ~SimWithdrawTest() override {
    platform::Prefs::UseMemoryStore();
    platform::log::SetQuiet(false);
    platform::Clock::UseSystem();
  }
  // The balance in the player's settings before the start (a start plays on the settings bound
  // to Prefs, as the simulator leaves them from one of a player's starts to the next).
  void SetBalance(float balance) {
    platform::Prefs::UseMemoryStore();
    platform::Prefs::SetString(core::MainManager::kMoneyKey,
                               *core::MainManager::MoneyTextOf(balance));
  }
  // One start of a daily player (no more withdrawn than the table below says).
  app::sim::Earnings Start() {
    app::sim::Earnings earned;
    double appSeconds = 0;
    int cutOff = 0;
    auto played = app::sim::PlayStart(*app::sim::FindKind("daily"), dir / "player",
                                      *platform::DateTime::ParseIso("2026-01-05T10:00:00Z"), 3,
                                      earned, appSeconds, cutOff);
    EXPECT_TRUE(played) << played.error();
    EXPECT_EQ(cutOff, 0);
    return earned;
  }
};

TEST_F(SimWithdrawTest, APlayerWithdrawsOnceTheBalanceAllowsIt) {
  struct Case {
    float balance;
    int withdrawals;
  };
  for (Case c : {Case{12.5f, 1}, Case{9.5f, 0}}) {
    std::filesystem::remove_all(dir / "player");
    std::filesystem::create_directories(dir / "player");
    SetBalance(c.balance);
    app::sim::Earnings earned = Start();
    EXPECT_EQ(earned.withdrawals, c.withdrawals) << c.balance;
    if (c.withdrawals) {
      EXPECT_GE(earned.withdrawn, c.balance) << "the whole balance went out";
    }
    // The books balance: what was there, plus what was earned, less what went out.
    double accrued = 0;
    for (auto& [source, money] : earned.money) {
      EXPECT_GE(money, 0) << source;
      accrued += money;
    }
    EXPECT_NEAR(c.balance + accrued - earned.withdrawn, core::MainManager::Money(), 1e-4)
        << c.balance;
  }
}

}  // namespace
