/*
 * Reads the application settings and passes them to the ad, analytics, social and sign-in
 * services. Numbers go through Number, which falls back to a default, and the files are placed in
 * the data folder unless a setting names another remote configuration.
 */
#include "platform/services/service_settings.h"

#include "platform/scene/engine.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics_service.h"
#include "platform/services/local_account_provider.h"
#include "platform/services/social_sdk.h"
#include "platform/util/app_settings.h"
#include "platform/util/files.h"
#include "platform/util/format.h"
#include "platform/util/log.h"

namespace platform {
namespace {
// An absent setting takes the fallback silently; text that does not parse takes it with a warning.
// The range is not checked here.
float Number(const AppSettings& settings, const char* key, float fallback) {
  auto text = settings.Get(key);
  if (!text) return fallback;
  float value = fallback;
  if (!ParseFloat(*text, value)) {
    log::Warning(std::string(key) + " is not a number; using " + FormatGeneral(fallback));
    return fallback;
  }
  return value;
}
}  // namespace

void ConfigureServices(Engine& engine, const AppSettings& settings) {
  AdMediationSettings ads;
  // The struct's own default is passed as the fallback, so defaults are kept in one place.
  ads.loadSeconds = Number(settings, "HUB_ADS_LOAD_SECONDS", ads.loadSeconds);
  ads.fillRate = Number(settings, "HUB_ADS_FILL_RATE", ads.fillRate);
  ads.showFailureRate = Number(settings, "HUB_ADS_SHOW_FAILURE_RATE", ads.showFailureRate);
  ads.interstitialSeconds =
      Number(settings, "HUB_ADS_INTERSTITIAL_SECONDS", ads.interstitialSeconds);
  ads.videoSeconds = Number(settings, "HUB_ADS_VIDEO_SECONDS", ads.videoSeconds);
  // Only the value 1 turns this on; 0, 2 or unreadable text leave it off.
  ads.bannerFails = Number(settings, "HUB_ADS_BANNER_FAILS", 0) == 1;
  engine.Get<AdMediation>().SetSettings(ads);

  const auto data = files::DataDir();
  RemoteConfigSettings remote;
  remote.file = settings.Get("HUB_REMOTE_CONFIG").value_or((data / "remote-config.json").string());
  remote.deliverSeconds = Number(settings, "HUB_REMOTE_CONFIG_SECONDS", remote.deliverSeconds);
  auto& analytics = engine.Get<AnalyticsService>();
  analytics.SetRemoteConfig(remote);
  analytics.SetOutputFile((data / "analytics.jsonl").string());
  engine.Get<SocialSdk>().SetOutputFile((data / "social.jsonl").string());

  // An unset value compares unequal to "local" and so takes the other branch, which registers no
  // provider factory. The file path is captured by value because the factory outlives this
  // function.
  if (settings.Get("HUB_SIGN_IN") == "local")
    SignInService::Provide([file = data / LocalAccountProvider::kFileName] {
      return std::make_unique<LocalAccountProvider>(file);
    });
  else
    SignInService::Provide(nullptr);
}

}  // namespace platform
