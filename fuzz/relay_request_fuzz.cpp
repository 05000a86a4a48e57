// A body posted to hub-relay's POST /withdrawals, read and checked as the relay does before it
// stores anything.
#include "app/relay/withdrawal.h"
#include "core/main_manager.h"
#include "fuzz/fuzz_support.h"
#include "platform/util/app_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool keyed = [] {
    platform::log::SetQuiet(true);
    platform::AppSettings settings;
    settings.Set(core::MainManager::kMoneyKeySetting, "DEV-ONLY-money-key-not-for-prod!");
    platform::AppSettings::SetCurrent(settings);
    return true;
  }();
  (void)keyed;
  auto request = app::relay::ParseWithdrawal(fuzz::Text(data, size));
  // A refused body always says why; an accepted one has a valid id and is checked in full.
  if (!request && request.error().empty()) __builtin_trap();
  if (request && !app::relay::IsRequestId(request->id)) __builtin_trap();
  if (request && app::relay::CheckPayable(*request) &&
      request->playerEmail.find('\n') != std::string::npos)
    __builtin_trap();
  return 0;
}
