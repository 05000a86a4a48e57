#pragma once
// The fixture of the end-to-end payout tests: money texts under the development key (the test
// runner sets HUB_MONEY_KEY), the player's balance read and written in the app's store, and the
// test certificate and mail folder the stand-in servers and hub-relay use.
#include <cstdlib>
#include <filesystem>

#include "core/main_manager.h"
#include "platform/store/settings_store.h"
#include "platform/util/app_settings.h"
#include "tests/app/hub_runner.h"
#include "tests/app/test_servers.h"

namespace test {

class PayoutTest : public HubTest {
 protected:
  PayoutTest() {
    platform::AppSettings settings;
    settings.Set(core::MainManager::kMoneyKeySetting, std::getenv("HUB_MONEY_KEY"));
    platform::AppSettings::SetCurrent(settings);
    MakeTestCertificate(cert, dir / "key.pem");
    std::filesystem::create_directories(mails);
  }

  std::filesystem::path AppStore() const {
    return dir / "data" / platform::SettingsStore::kFileName;
  }
  void SetBalance(float balance) {
    platform::SettingsStore app(AppStore());
    app.SetString(core::MainManager::kMoneyKey, *core::MainManager::MoneyTextOf(balance));
  }
  float Balance() const {
    platform::SettingsStore app(AppStore());
    return core::MainManager::BalanceOf(app.GetString(core::MainManager::kMoneyKey)).value_or(-1);
  }

  std::filesystem::path cert = dir / "cert.pem";
  std::filesystem::path mails = dir / "mails";
};

}  // namespace test
