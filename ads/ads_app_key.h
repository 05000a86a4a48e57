#pragma once
// The ad network's app key: a deployment setting of 9 lowercase hexadecimal characters.
#include <string>

#include "platform/util/app_settings.h"

namespace ads {

inline constexpr const char* kAdsAppKeySetting = "HUB_ADS_APP_KEY";

// Success when the setting holds a valid key, else a failure that never shows the value.
platform::Result<> CheckAdsAppKey(const platform::AppSettings& settings);
// The key of this run ("" when it is not valid; the app refuses to start in that case).
std::string AdsAppKey();

}  // namespace ads
