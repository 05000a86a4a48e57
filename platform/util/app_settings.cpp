/*
 * Builds a key-to-value map from the config text and then the environment, and answers lookups and
 * checks from it. Load reads the file, lets Parse turn it into settings and sets the environment
 * variables over them. Current keeps one such map for the process and loads it on first use, so
 * SetCurrent has to come first if that load is to be avoided.
 */
#include "platform/util/app_settings.h"

#include <algorithm>
#include <cstdlib>

#include "platform/util/files.h"
#include "platform/util/known_settings.h"
#include "platform/util/log.h"

extern char** environ;

namespace platform {
namespace {

// Returns a view into the same characters, so it lives no longer than the text behind it. Dropping
// '\r' lets files with Windows line ends parse alike.
std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A config file is a few lines of settings.
constexpr size_t kMaxConfigBytes = 1 << 20;

void Warn(AppSettings::Warnings* warnings, std::string text) {
  if (warnings)
    warnings->push_back(std::move(text));
  else
    log::Warning(text);
}

// Empty until Current or SetCurrent fills it; being local to the function, it is built on the
// first call and does not depend on the order of static initialisation.
std::optional<AppSettings>& current() {
  static std::optional<AppSettings> settings;
  return settings;
}

}  // namespace

AppSettings AppSettings::Load(Warnings* warnings) {
  // An empty HUB_CONFIG counts as not set and leads to the default path.
  const char* chosen = std::getenv("HUB_CONFIG");
  const std::filesystem::path path =
      chosen && *chosen ? std::filesystem::path(chosen) : files::DataDir() / "hub.conf";
  AppSettings settings;
  if (const auto bytes = files::ReadBytes(path, kMaxConfigBytes)) {
    settings = Parse(ToText(*bytes), path.string(), warnings);
  } else if ((chosen && *chosen) || bytes.error() != files::kDoesNotExist) {
    // Only a file asked for by name is expected to exist.
    Warn(warnings,
         "cannot read the config file " + path.string() + " (" + bytes.error() + "); ignoring it");
  }
  // Must run after the file is parsed, because Set replaces. The split is at the first '=', so
  // "A=b=c" gives A the value "b=c". An empty variable also replaces the file's value, and
  // CheckPresent then reports the key as not set.
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) continue;
    settings.Set(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
  }
  return settings;
}

AppSettings AppSettings::Parse(std::string_view text, std::string_view origin, Warnings* warnings) {
  AppSettings settings;
  std::map<std::string, int, std::less<>> firstLine;
  int lineNumber = 0;
  while (!text.empty()) {
    // Without a final newline, find gives npos and the minimum makes the rest of the text the last
    // line; the same cap below keeps remove_prefix within the text.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    // A line without '=' gets an empty key, so it shares the warning below with a line such as "=
    // x".
    const size_t equals = line.find('=');
    const std::string_view key =
        equals == std::string_view::npos ? "" : Trim(line.substr(0, equals));
    // Warnings name the line and at most the key: the line itself may hold a secret.
    const std::string where = std::string(origin) + " line " + std::to_string(lineNumber) + ": ";
    if (key.empty()) {
      Warn(warnings, where + "expected `key = value`; line ignored");
      continue;
    }
    const std::string name(key);
    // An unknown key is still stored further down, so Get finds it.
    if (!IsKnownSetting(key))
      Warn(warnings, where + name + " is not a setting of this app; it has no effect");
    // emplace leaves an existing entry alone, so a third occurrence still names the first line.
    if (auto [first, added] = firstLine.emplace(name, lineNumber); !added)
      Warn(warnings, where + name + " is given again (first on line " +
                         std::to_string(first->second) + "); this later value counts");
    std::string_view value = Trim(line.substr(equals + 1));
    // The size test stops a lone quote from counting as both ends. One pair is removed after
    // trimming, with no escapes.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    settings.Set(name, std::string(value));
  }
  return settings;
}

const AppSettings& AppSettings::Current() {
  if (!current()) current() = Load();
  return *current();
}

void AppSettings::SetCurrent(AppSettings settings) { current() = std::move(settings); }

std::optional<std::string> AppSettings::Get(std::string_view key) const {
  const auto it = values_.find(key);
  // A key set to an empty value is found here and gives an empty string, not nullopt.
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<Secret> AppSettings::GetSecret(std::string_view key) const {
  auto value = Get(key);
  if (!value) return std::nullopt;
  return Secret(std::move(*value));
}

void AppSettings::Set(std::string key, std::string value) {
  values_.insert_or_assign(std::move(key), std::move(value));
}

Result<> AppSettings::CheckPresent(std::string_view key) const {
  const auto it = values_.find(key);
  if (it != values_.end() && !it->second.empty()) return {};
  return Fail(std::string(key) + " is not set");
}

Result<> AppSettings::CheckPrintableAscii(std::string_view key, size_t length) const {
  // Also guarantees that the find below hits, so its iterator can be dereferenced.
  if (auto present = CheckPresent(key); !present) return present;
  const std::string& value = values_.find(key)->second;
  // The range '!' to '~' leaves out the space. Bytes above 127 fail whether char is signed
  // (negative) or not. Bytes are counted, not letters: a two-byte UTF-8 letter adds 2 to both
  // numbers in the message.
  const auto unprintable =
      std::count_if(value.begin(), value.end(), [](char c) { return c < '!' || c > '~'; });
  if (value.size() == length && unprintable == 0) return {};
  std::string error = std::string(key) + " must be exactly " + std::to_string(length) +
                      " printable ASCII characters (got " + std::to_string(value.size());
  if (unprintable) error += ", " + std::to_string(unprintable) + " not printable";
  return Fail(error + ")");
}

}  // namespace platform
