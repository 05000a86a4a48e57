#pragma once
// The hub scene with the spin wheel and the lotto in it, an ad network playing 1 s videos, and
// helpers to find and tap its objects.
#include "ads/ads_app_key.h"
#include "core/hub_features.h"
#include "core/hub_fixture.h"
#include "core/hub_scenes.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/lotto_ui_builder.h"
#include "rewards/spin_wheel_builder.h"

namespace test {

class RewardHubTest : public HubTest {
 protected:
  RewardHubTest() {
    platform::AppSettings settings;
    settings.Set(core::MainManager::kMoneyKeySetting, kDevMoneyKey);
    settings.Set(ads::kAdsAppKeySetting, "0123abcde");
    platform::AppSettings::SetCurrent(settings);
    platform::AdMediationSettings ads;
    ads.loadSeconds = 0.1f;
    ads.videoSeconds = 1;
    engine.Get<platform::AdMediation>().SetSettings(ads);
    core::RegisterHubFeature("SpinWheelButton", rewards::BuildHubSpinWheel);
    core::RegisterHubFeature("LottoButton", rewards::BuildHubLotto);
    core::RegisterHubScenes(engine.scenes());
  }
  ~RewardHubTest() override {
    core::RegisterHubFeature("SpinWheelButton", nullptr);
    core::RegisterHubFeature("LottoButton", nullptr);
  }

  // Loads the hub (again) and runs its first frames.
  void LoadHub() {
    engine.scenes().LoadNow(1);
    Frames(3);
  }
  platform::GameObject& Find(const std::string& name) {
    platform::GameObject* go = platform::FindObject(name);
    EXPECT_NE(go, nullptr) << name;
    if (!go) throw std::runtime_error("no active object " + name);
    return *go;
  }
  void Tap(const std::string& name) {
    Find(name).GetComponent<platform::Button>()->onClick.Invoke();
  }
  std::string TextOf(const std::string& name) {
    return Find(name).GetComponent<platform::Text>()->text();
  }
  bool Active(const std::string& name) { return platform::FindObject(name) != nullptr; }
};

}  // namespace test
