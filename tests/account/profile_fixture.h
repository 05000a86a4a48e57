#pragma once
// The hub with its profile feature, on an empty store with the development money key; the data
// folder is a fresh temporary one.
#include <unistd.h>
#include <filesystem>

#include "account/profile_builder.h"
#include "account/profile_ui.h"
#include "core/hub_features.h"
#include "core/hub_scenes.h"
#include "platform/scene/find.h"
#include "platform/util/files.h"
#include "tests/core/hub_fixture.h"

namespace test {

class ProfileTest : public HubTest {
 protected:
  ProfileTest() {
    std::filesystem::create_directories(dataDir);
    platform::files::SetDataDir(dataDir);
    core::RegisterHubFeature("ProfileButton", account::BuildProfile);
    core::RegisterHubScenes(engine.scenes());
  }
  ~ProfileTest() override {
    core::RegisterHubFeature("ProfileButton", nullptr);
    platform::files::SetDataDir("");
    std::filesystem::remove_all(dataDir);
  }
  // Loads the hub and runs its first frames; `beforeStart` runs once it is built.
  account::ProfileUi& OpenHub() {
    engine.scenes().LoadNow(1);
    Frames(2);
    return *account::ProfileUi::instance;
  }
  platform::Text& TextOf(const std::string& name) {
    return *platform::FindObject(name)->GetComponent<platform::Text>();
  }

  std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("profile_test_" + std::to_string(::getpid()));
};

}  // namespace test
