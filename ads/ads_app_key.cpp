#include "ads/ads_app_key.h"

#include <algorithm>

namespace ads {

using platform::AppSettings;

namespace {
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
}  // namespace

platform::Result<> CheckAdsAppKey(const AppSettings& settings) {
  auto key = settings.GetSecret(kAdsAppKeySetting);
  if (!key || key->empty())
    return platform::Fail(std::string(kAdsAppKeySetting) +
                          " is not set (9 lowercase hexadecimal characters)");
  auto v = key->reveal();
  if (v.size() != 9 || !std::all_of(v.begin(), v.end(), IsLowerHex))
    return platform::Fail(std::string(kAdsAppKeySetting) +
                          " must be exactly 9 lowercase hexadecimal characters (got " +
                          std::to_string(v.size()) + " characters)");
  return {};
}

std::string AdsAppKey() {
  const auto& settings = AppSettings::Current();
  if (!CheckAdsAppKey(settings)) return "";
  return std::string(settings.GetSecret(kAdsAppKeySetting)->reveal());
}

}  // namespace ads
