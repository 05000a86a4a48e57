#pragma once
// The social SDK: start-up with an init-complete and a hide callback, app activation, and app
// events with parameters. Like the analytics service it writes its events as JSON lines to a
// file and keeps them in memory.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/engine.h"
#include "platform/services/event_file.h"

namespace platform {

class SocialSdk : public EngineSystem {
 public:
  using InitCallback = std::function<void()>;
  using HideCallback = std::function<void(bool isGameShown)>;

  // Appends every event as one JSON line to this file ("" = memory only), see EventFile.
  void SetOutputFile(std::string path) { out_.SetPath(std::move(path)); }
  // Makes the next initialisations fail (to exercise the failure path).
  void SetInitFails(bool fails) { initFails_ = fails; }

  bool IsInitialized() const { return initialized_; }
  // Initialises; `onInit` runs on the next frame, whether or not it worked.
  void Init(InitCallback onInit, HideCallback onHide);
  // Records an app start in the event log.
  void ActivateApp();
  // One app event; `parameters` is a JSON object of text keys to values.
  void LogAppEvent(const std::string& name, nlohmann::json parameters = nlohmann::json::object());

  // The SDK covers the game with its own screen (false) or shows it again (true).
  void SimulateGameShown(bool isGameShown);

  const std::vector<nlohmann::json>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  int initCount() const { return initCount_; }

  void PollInput() override;

 private:
  void Record(nlohmann::json event);

  EventFile out_;
  bool initFails_ = false;
  bool initialized_ = false;
  bool initPending_ = false;
  int initCount_ = 0;
  InitCallback onInit_;
  HideCallback onHide_;
  std::vector<nlohmann::json> events_;
};

}  // namespace platform
