// The stored balance read back from any text under "MoneyStr".
#include "core/main_manager.h"
#include "fuzz/fuzz_support.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    platform::log::SetQuiet(true);
    platform::AppSettings settings;
    // Development only: the key every test and local run uses.
    settings.Set(core::MainManager::kMoneyKeySetting, "DEV-ONLY-money-key-not-for-prod!");
    platform::AppSettings::SetCurrent(settings);
    platform::Prefs::UseMemoryStore();
    return true;
  }();
  (void)ready;
  platform::Prefs::SetString(core::MainManager::kMoneyKey, fuzz::Text(data, size));
  float balance = core::MainManager::Money();
  if (!(balance >= 0)) __builtin_trap();  // never NaN, never negative
  return 0;
}
