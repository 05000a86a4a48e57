/*
 * Tracks the SDK's start-up state and records its events. Init only marks a start as pending;
 * PollInput settles it and calls back, and events logged before the first successful start are
 * dropped.
 */
#include "platform/services/social_sdk.h"

namespace platform {

void SocialSdk::Init(InitCallback onInit, HideCallback onHide) {
  // A second Init before the next poll replaces both callbacks, so only the newer onInit runs.
  ++initCount_;
  onInit_ = std::move(onInit);
  onHide_ = std::move(onHide);
  initPending_ = true;
}

void SocialSdk::PollInput() {
  if (!initPending_) return;
  initPending_ = false;
  initialized_ = !initFails_;
  if (onInit_) onInit_();
}

void SocialSdk::ActivateApp() {
  if (initialized_) Record({{"event", "activate_app"}});
}

void SocialSdk::LogAppEvent(const std::string& name, nlohmann::json parameters) {
  if (!initialized_) return;  // the real SDK drops events before it is up
  Record({{"event", "app_event"}, {"name", name}, {"parameters", std::move(parameters)}});
}

void SocialSdk::SimulateGameShown(bool isGameShown) {
  if (onHide_) onHide_(isGameShown);
}

void SocialSdk::Record(nlohmann::json event) {
  out_.Write(event);
  events_.push_back(std::move(event));
}

}  // namespace platform
