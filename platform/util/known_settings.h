#pragma once
// Every deployment setting the executables (hub, hub-desk, hub-relay) read, by name, in one
// list: a config file line with any other key is warned about (a misspelt key would otherwise
// be ignored without a word). A new setting is added here and to the README's table.
#include <algorithm>
#include <string_view>

namespace platform {

inline constexpr std::string_view kKnownSettings[] = {
    // the data folder and the config file itself
    "HUB_DATA_DIR",
    "HUB_CONFIG",
    // the wallet's money key
    "HUB_MONEY_KEY",
    // the ad network
    "HUB_ADS_APP_KEY",
    "HUB_ADS_LOAD_SECONDS",
    "HUB_ADS_FILL_RATE",
    "HUB_ADS_SHOW_FAILURE_RATE",
    "HUB_ADS_INTERSTITIAL_SECONDS",
    "HUB_ADS_VIDEO_SECONDS",
    "HUB_ADS_BANNER_FAILS",
    // the store page of the rate buttons
    "HUB_STORE_LINK",
    "HUB_APP_ID",
    // the withdrawal request: mail, or the payout relay
    "HUB_SMTP_HOST",
    "HUB_SMTP_PORT",
    "HUB_SMTP_USER",
    "HUB_SMTP_PASSWORD",
    "HUB_PAYOUT_MAILBOX",
    "HUB_SMTP_CA_FILE",
    "HUB_PAYOUT_RELAY",
    "HUB_PAYOUT_RELAY_CA_FILE",
    // sign-in and the remote configuration
    "HUB_SIGN_IN",
    "HUB_REMOTE_CONFIG",
    "HUB_REMOTE_CONFIG_SECONDS",
};

// Whether `key` is one of kKnownSettings.
inline bool IsKnownSetting(std::string_view key) {
  return std::find(std::begin(kKnownSettings), std::end(kKnownSettings), key) !=
         std::end(kKnownSettings);
}

}  // namespace platform
