#pragma once
// The analytics service: ad events, design events and a remote configuration. There is no
// analytics backend to reach, so events are written as JSON lines to a file in the data folder
// and kept in memory (tests read them). The remote configuration comes from a JSON file of
// key/value pairs, delivered a configurable time after Initialize, or never.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/engine.h"
#include "platform/services/event_file.h"

namespace platform {

enum class AdAction { Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
enum class AdType { Interstitial, RewardedVideo, Banner };

struct RemoteConfigSettings {
  std::string file;             // JSON object of key -> value; missing file = empty configuration
  float deliverSeconds = 1.0f;  // real seconds after Initialize; negative = never arrives
};

class AnalyticsService : public EngineSystem {
 public:
  // Where the remote configuration comes from; starts a fresh fetch (nothing is ready until it
  // arrives).
  void SetRemoteConfig(const RemoteConfigSettings& s);
  // Appends every event as one JSON line to this file ("" = memory only), see EventFile.
  void SetOutputFile(std::string path) { out_.SetPath(std::move(path)); }

  // Starts the service; the remote configuration is then fetched by the service itself.
  void Initialize();
  bool initialized() const { return initialized_; }
  bool IsRemoteConfigReady() const { return configReady_; }
  // The remote value as text, or `fallback` when the key is absent or nothing arrived yet.
  std::string GetRemoteConfigValue(const std::string& key, const std::string& fallback) const;

  void AdEvent(AdAction action, AdType type, const std::string& network,
               const std::string& placement);
  void DesignEvent(const std::string& id);

  // Every event sent so far, oldest first.
  const std::vector<nlohmann::json>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  void PollInput() override;

 private:
  void Record(nlohmann::json event);
  void LoadRemoteConfig();

  RemoteConfigSettings remote_;
  EventFile out_;
  bool initialized_ = false;
  bool configReady_ = false;
  float deliverLeft_ = 0;
  std::map<std::string, std::string> config_;
  std::vector<nlohmann::json> events_;
};

const char* ToString(AdAction a);
const char* ToString(AdType t);

}  // namespace platform
