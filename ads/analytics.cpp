/*
 * Activates the social SDK at once if it is already up, otherwise starts it and activates it from
 * the callback; the analytics service is initialized either way.
 */
#include "ads/analytics.h"

#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/analytics_service.h"
#include "platform/services/social_sdk.h"
#include "platform/util/log.h"

namespace ads {

using namespace platform;

void Analytics::Awake() {
  auto& social = Engine::Current().Get<SocialSdk>();
  if (social.IsInitialized())
    social.ActivateApp();
  else
    social.Init(&Analytics::InitCallback, &Analytics::OnHide);
  Engine::Current().Get<AnalyticsService>().Initialize();
}

void Analytics::InitCallback() {
  auto& social = Engine::Current().Get<SocialSdk>();
  if (social.IsInitialized())
    social.ActivateApp();
  else
    log::Info("Failed to initialize the social SDK");
}

// Showing the game again sets the scale to 1, not to the value it had before hiding.
void Analytics::OnHide(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1 : 0); }

}  // namespace ads
