#pragma once
// Reads the outside services' options from the app settings (environment or config file) and
// applies them. Every option has a default, so a missing config file is fine; a value that is not
// a number is warned about and left at its default.
//
//   HUB_ADS_LOAD_SECONDS          seconds until a requested ad is loaded (1)
//   HUB_ADS_FILL_RATE             share of loads that succeed, 0..1 (1)
//   HUB_ADS_SHOW_FAILURE_RATE     share of shows that fail, 0..1 (0)
//   HUB_ADS_INTERSTITIAL_SECONDS  countdown before an interstitial can be closed (5)
//   HUB_ADS_VIDEO_SECONDS         length of a rewarded video (15)
//   HUB_ADS_BANNER_FAILS          1: every banner load fails (0)
//   HUB_REMOTE_CONFIG             remote configuration JSON (<data dir>/remote-config.json)
//   HUB_REMOTE_CONFIG_SECONDS     delay before it arrives; negative: never (1)
//   HUB_SIGN_IN                   "local": sign-in with the accounts file <data dir>/accounts.json;
//                                 anything else or unset: the device has no sign-in service
// Analytics and social events are written to <data dir>/analytics.jsonl and social.jsonl.
namespace platform {

class AppSettings;
class Engine;

void ConfigureServices(Engine& engine, const AppSettings& settings);

}  // namespace platform
