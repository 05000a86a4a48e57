#pragma once
// A fresh engine with one empty scene loaded; tests step frames by hand and never sleep.
#include <gtest/gtest.h>

#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace test {

// The fixture's empty scene sits far above the app's scenes, so a test can register any of those.
inline constexpr int kEmptyScene = 199;

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    platform::log::SetQuiet(true);
    platform::ResetAppStatics();
    engine.scenes().Register(kEmptyScene, "Empty", [](platform::Scene&) {});
    engine.scenes().LoadNow(kEmptyScene);
  }
  // Runs `n` frames of `seconds` each.
  void Frames(int n, float seconds = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.Frame(seconds);
  }
  platform::Engine engine;
};

}  // namespace test
