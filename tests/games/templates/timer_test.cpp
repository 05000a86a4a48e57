// The revive countdown: whole seconds rounded up, the share of time left, the end in the first
// frame with no time left, and no movement while the game is paused.
#include "games/templates/timer.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"
#include "support/engine_fixture.h"

namespace {
using namespace platform;

class TimerTest : public test::EngineTest {
 protected:
  TimerTest() {
    timer = &GameObject::Create("ReviveMenu").AddComponent<games::templates::Timer>();
    timer->_duration = 3;
    Frames(1, kStep);  // the countdown's first step counts down by the last frame's length
  }
  void Play() {
    timer->PlayTimer([this](const std::string& t) { texts.push_back(t); },
                     [this](float a) { amounts.push_back(a); }, [this] { ++ends; });
  }
  static constexpr float kStep = 0.25f;  // exact in binary, so the steps land on whole seconds
  games::templates::Timer* timer = nullptr;
  std::vector<std::string> texts;
  std::vector<float> amounts;
  int ends = 0;
};

TEST_F(TimerTest, CountsWholeSecondsDownAndEndsInTheFirstFrameWithNoTimeLeft) {
  Play();
  Frames(11, kStep);
  EXPECT_EQ(ends, 0);
  Frames(1, kStep);
  EXPECT_EQ(ends, 1);
  const std::vector<std::string> expected{"3", "3", "3", "3", "2", "2",
                                          "2", "2", "1", "1", "1", "1"};
  EXPECT_EQ(texts, expected);
  ASSERT_EQ(amounts.size(), 12u);
  EXPECT_FLOAT_EQ(amounts.front(), 1);
  EXPECT_FLOAT_EQ(amounts[4], 2.0f / 3);
  EXPECT_FLOAT_EQ(amounts.back(), 0.25f / 3);
  Frames(10, kStep);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, StandsStillWhilePausedAndStopsWhenStopped) {
  Play();
  Time::SetTimeScale(0);
  Frames(30, kStep);
  EXPECT_FLOAT_EQ(timer->remainingTime(), 3 - kStep);
  EXPECT_EQ(texts.back(), "3");
  Time::SetTimeScale(1);
  Frames(2, kStep);
  timer->StopTimer();
  Frames(20, kStep);
  EXPECT_EQ(ends, 0);
  EXPECT_FLOAT_EQ(timer->remainingTime(), 2.25f);
}

}  // namespace
