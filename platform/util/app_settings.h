#pragma once
// Deployment settings (service keys, the money key, the mail account...), read once at start from
// an optional config file and the environment; the environment wins. Values are never logged:
// warnings name the key or the line number only, and secrets come out as Secret.
//
// Config file: the path in $HUB_CONFIG, else <data dir>/hub.conf. One `key = value` per line;
// spaces around key and value are dropped, a value may be put in double quotes to keep them;
// lines starting with '#' and blank lines are skipped. A key that is not a setting
// (known_settings.h) or is given again is warned about by name; the last value given counts.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/util/result.h"
#include "platform/util/secret.h"

namespace platform {

class AppSettings {
 public:
  // No settings.
  AppSettings() = default;
  // Where the warnings about a config file go: the log, or (when the log file cannot be open
  // yet, because the config names the data folder that holds it) a list to log later.
  using Warnings = std::vector<std::string>;

  // The config file (see above), then every environment variable over it. Warnings go to
  // `warnings` when given, else to the log.
  static AppSettings Load(Warnings* warnings = nullptr);
  // Settings from config text; `origin` (a file name) labels the warnings for bad lines.
  static AppSettings Parse(std::string_view text, std::string_view origin,
                           Warnings* warnings = nullptr);

  // The settings of this run: loaded on first use, or the ones given to SetCurrent.
  static const AppSettings& Current();
  // Replaces the settings of this run (tests, or the app after reading its options).
  static void SetCurrent(AppSettings settings);

  // A plain value; nullopt when not set. Use GetSecret for keys and passwords.
  std::optional<std::string> Get(std::string_view key) const;
  // A value that must not be shown; nullopt when not set.
  std::optional<Secret> GetSecret(std::string_view key) const;
  // Sets or replaces a value.
  void Set(std::string key, std::string value);

  // Success when `key` is set and not empty, else a failure naming the key.
  Result<> CheckPresent(std::string_view key) const;
  // Success when `key` holds exactly `length` printable ASCII characters (letters, digits,
  // punctuation; no spaces), else a failure with the key, the rule and the length found, never
  // the value: "HUB_MONEY_KEY must be exactly 32 printable ASCII characters (got 31)".
  Result<> CheckPrintableAscii(std::string_view key, size_t length) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
