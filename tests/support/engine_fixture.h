#pragma once
// A fresh engine with one empty scene loaded; tests step frames by hand and never sleep.
#include <gtest/gtest.h>

#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    platform::log::SetQuiet(true);
    platform::ResetAppStatics();
    engine.scenes().Register(0, "Empty", [](platform::Scene&) {});
    engine.scenes().LoadNow(0);
  }
  // Runs `n` frames of `seconds` each.
  void Frames(int n, float seconds = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.Frame(seconds);
  }
  platform::Engine engine;
};

}  // namespace test
