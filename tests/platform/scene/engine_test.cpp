#include "platform/scene/engine.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/scene/application.h"
#include "support/engine_fixture.h"

namespace {

using test::EngineTest;

struct Counter : platform::EngineSystem {
  int fixedSteps = 0;
  void FixedStep(float) override { ++fixedSteps; }
};

// Makes systems during its step, as a contact callback reaching for a service on first use does;
// enough of them that the engine's list has to grow.
struct Maker : platform::EngineSystem {
  template <int N>
  struct Made : platform::EngineSystem {};
  void FixedStep(float) override {
    MakeAll(std::make_integer_sequence<int, 16>{});
    platform::Engine::Current().Get<Counter>();
  }
  template <int... N>
  static void MakeAll(std::integer_sequence<int, N...>) {
    (platform::Engine::Current().Get<Made<N>>(), ...);
  }
};

TEST_F(EngineTest, SystemsMadeDuringAPassJoinFromTheNextPass) {
  engine.Get<Maker>();
  Frames(1, 0.02f);  // one fixed step
  auto* counter = engine.system<Counter>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->fixedSteps, 0);
  Frames(1, 0.02f);
  EXPECT_EQ(counter->fixedSteps, 1);
}

}  // namespace

namespace {

// Quitting tells the app once, after the last frame, while the scene is still there to save.
TEST_F(EngineTest, QuitEventFollowsTheLastFrameWithTheSceneLoaded) {
  int calls = 0;
  unsigned long long framesAtQuit = 0;
  bool sceneLoaded = false;
  auto id = platform::Application::quitEvent().Add([&] {
    ++calls;
    framesAtQuit = engine.time().frameCount;
    sceneLoaded = engine.scenes().activeIndex() == test::kEmptyScene;
  });
  engine.Run(3, true);
  platform::Application::quitEvent().Remove(id);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(framesAtQuit, 3u);
  EXPECT_TRUE(sceneLoaded);
}

}  // namespace
