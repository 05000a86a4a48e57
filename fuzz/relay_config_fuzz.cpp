// hub-relay's config file, read into its settings as the relay does at start.
#include "app/relay/relay_settings.h"
#include "fuzz/fuzz_support.h"

namespace {

// The same text with every printable character moved to the next one (its length and kind of
// characters kept, so the checks judge it alike).
std::string Shifted(std::string text) {
  for (char& c : text)
    if (c >= '!' && c <= '~') c = char('!' + (c - '!' + 1) % 94);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::log::SetQuiet(true);
  auto settings = platform::AppSettings::Parse(fuzz::Text(data, size), "fuzz");
  auto relay = app::relay::RelaySettings::FromSettings(settings);
  const std::string error = relay ? "" : relay.error();
  // Refused settings always say why.
  if (!relay && error.empty()) __builtin_trap();
  // No secret shows in the refusal: other secrets of the same shape give the same one.
  for (const char* key : {"HUB_SMTP_PASSWORD", "HUB_MONEY_KEY", "HUB_RELAY_STORE"})
    if (auto value = settings.Get(key)) settings.Set(key, Shifted(*value));
  auto other = app::relay::RelaySettings::FromSettings(settings);
  if (bool(other) != bool(relay) || (other ? "" : other.error()) != error) __builtin_trap();
  return 0;
}
