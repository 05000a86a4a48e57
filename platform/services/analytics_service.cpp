/*
 * Collects events as JSON objects and serves text values from a configuration file read after a
 * delay. Each event passes through Record, which writes it out and keeps it in memory. PollInput
 * counts down after Initialize and calls LoadRemoteConfig once; until then lookups return the
 * caller's fallback. SetRemoteConfig drops the loaded values and arms the countdown again.
 */
#include "platform/services/analytics_service.h"

#include "platform/util/files.h"
#include "platform/util/json.h"
#include "platform/util/log.h"

namespace platform {

const char* ToString(AdAction a) {
  switch (a) {
    case AdAction::Request:
      return "request";
    case AdAction::Loaded:
      return "loaded";
    case AdAction::Show:
      return "show";
    case AdAction::FailedShow:
      return "failed_show";
    case AdAction::Clicked:
      return "clicked";
    case AdAction::RewardReceived:
      return "reward_received";
  }
  // Reached only by a value outside the enum; with no default case, compilers can warn about an
  // enumerator that lacks a name.
  return "";
}

const char* ToString(AdType t) {
  switch (t) {
    case AdType::Interstitial:
      return "interstitial";
    case AdType::RewardedVideo:
      return "rewarded_video";
    case AdType::Banner:
      return "banner";
  }
  return "";
}

void AnalyticsService::SetRemoteConfig(const RemoteConfigSettings& s) {
  remote_ = s;
  configReady_ = false;
  config_.clear();
  deliverLeft_ = s.deliverSeconds;
}

void AnalyticsService::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  deliverLeft_ = remote_.deliverSeconds;
}

std::string AnalyticsService::GetRemoteConfigValue(const std::string& key,
                                                   const std::string& fallback) const {
  auto it = config_.find(key);
  return configReady_ && it != config_.end() ? it->second : fallback;
}

void AnalyticsService::AdEvent(AdAction action, AdType type, const std::string& network,
                               const std::string& placement) {
  Record({{"event", "ad"},
          {"action", ToString(action)},
          {"type", ToString(type)},
          {"network", network},
          {"placement", placement}});
}

void AnalyticsService::DesignEvent(const std::string& id) {
  Record({{"event", "design"}, {"id", id}});
}

void AnalyticsService::Record(nlohmann::json event) {
  // Written first, because the next line moves the event away.
  out_.Write(event);
  events_.push_back(std::move(event));
}

// A remote configuration is a handful of keys.
constexpr size_t kMaxRemoteConfigBytes = 1 << 20;

void AnalyticsService::LoadRemoteConfig() {
  // Set before the file is read, so a missing or malformed file also counts as delivered: lookups
  // fall back and PollInput does not try again.
  configReady_ = true;
  if (remote_.file.empty()) return;
  auto bytes = files::ReadBytes(remote_.file, kMaxRemoteConfigBytes);
  if (!bytes) {
    // No file: an empty configuration, every key takes its default.
    if (bytes.error() != files::kDoesNotExist)
      log::Warning("Remote configuration " + remote_.file + " " + bytes.error() + "; ignored");
    return;
  }
  auto doc =
      ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!doc || !doc->is_object()) {
    log::Warning("Remote configuration " + remote_.file + " is not a JSON object" +
                 (doc ? "" : " (" + doc.error() + ")") + "; ignored");
    return;
  }
  // The string "on" is stored as on, without quotes, while 5, true or a nested object is stored as
  // its JSON text.
  for (auto& [key, value] : doc->items())
    config_[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

void AnalyticsService::PollInput() {
  // A negative delay never delivers; a delay of 0 delivers at the first poll after Initialize.
  if (!initialized_ || configReady_ || remote_.deliverSeconds < 0) return;
  deliverLeft_ -= Engine::Current().time().unscaledDeltaTime;
  if (deliverLeft_ <= 0) LoadRemoteConfig();
}

}  // namespace platform
