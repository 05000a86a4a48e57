#pragma once
// An engine with an empty settings store, the development money key, the app's resources and a
// clock fixed at a known moment; MakeManager() creates the surviving MainManager.
#include "core/main_manager.h"
#include "platform/object/game_object.h"
#include "platform/resources/text_resources.h"
#include "platform/store/prefs.h"
#include "platform/util/app_settings.h"
#include "platform/util/clock.h"
#include "support/engine_fixture.h"

namespace test {

// Development only: the key every test and local run uses; never a deployment's.
inline constexpr const char* kDevMoneyKey = "DEV-ONLY-money-key-not-for-prod!";

class HubTest : public EngineTest {
 protected:
  HubTest() {
    platform::Prefs::UseMemoryStore();
    platform::AppSettings settings;
    settings.Set(core::MainManager::kMoneyKeySetting, kDevMoneyKey);
    platform::AppSettings::SetCurrent(settings);
    platform::TextResources::SetFolder(HUB_SOURCE_DIR "/resources");
    platform::Clock::Set(platform::DateTime(2026, 3, 6, 12, 0, 0, platform::DateTimeKind::Utc));
  }
  ~HubTest() override { platform::Clock::UseSystem(); }

  core::MainManager& MakeManager() {
    return platform::GameObject::Create("MainManager").AddComponent<core::MainManager>();
  }
};

}  // namespace test
