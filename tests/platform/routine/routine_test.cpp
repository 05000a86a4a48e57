#include "platform/routine/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/object/behaviour.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

class Host : public Behaviour {};

std::vector<int> steps;

Routine Inner() {
  steps.push_back(10);
  co_await NextFrame();
  steps.push_back(11);
}

Routine Outer() {
  steps.push_back(1);
  co_await Inner();
  steps.push_back(2);
  co_await WaitSeconds(1);
  steps.push_back(3);
}

Routine RealTimer(float s) {
  co_await WaitRealSeconds(s);
  steps.push_back(99);
}

Routine Count(int& n) {
  for (;;) {
    ++n;
    co_await NextFrame();
  }
}

class RoutineTest : public test::EngineTest {
 protected:
  RoutineTest() { steps.clear(); }
  Host& host = GameObject::Create("host").AddComponent<Host>();
};

TEST_F(RoutineTest, RunsToFirstWaitThenNestsAndTimes) {
  host.StartCoroutine(Outer());
  EXPECT_EQ(steps, (std::vector<int>{1, 10}));
  Frames(1, 0.1f);
  EXPECT_EQ(steps, (std::vector<int>{1, 10, 11, 2}));
  Frames(9, 0.1f);
  EXPECT_EQ(steps.size(), 4u);  // 0.9 s of the second wait have passed
  Frames(1, 0.1f);
  EXPECT_EQ(steps.back(), 3);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsOnly) {
  host.StartCoroutine(Outer());
  Frames(1, 0.1f);
  host.StartCoroutine(RealTimer(0.5f));
  Time::SetTimeScale(0);
  Frames(20, 0.1f);
  EXPECT_EQ(steps, (std::vector<int>{1, 10, 11, 2, 99}));
  Time::SetTimeScale(1);
  Frames(11, 0.1f);
  EXPECT_EQ(steps.back(), 3);
}

TEST_F(RoutineTest, StopByHandleAndEndWithOwner) {
  auto h = host.StartCoroutine(Outer());
  host.StopCoroutine(h);
  Frames(30, 0.1f);
  EXPECT_EQ(steps, (std::vector<int>{1, 10}));

  steps.clear();
  host.StartCoroutine(Outer());
  host.gameObject().SetActive(false);  // deactivation ends the routines
  host.gameObject().SetActive(true);
  Frames(30, 0.1f);
  EXPECT_EQ(steps, (std::vector<int>{1, 10}));

  // After routines that ran to their end, the owner still ends the next one.
  host.StartCoroutine(Inner());
  Frames(2);
  steps.clear();
  host.StartCoroutine(Outer());
  host.gameObject().SetActive(false);
  host.gameObject().SetActive(true);
  Frames(30, 0.1f);
  EXPECT_EQ(steps, (std::vector<int>{1, 10}));

  steps.clear();
  host.StartCoroutine(Outer());
  Destroy(host.gameObject());
  Frames(30, 0.1f);
  EXPECT_EQ(steps, (std::vector<int>{1, 10}));
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
  bool flag = false;
  auto r = [](bool* f) -> Routine {
    co_await WaitUntil([f] { return *f; });
    steps.push_back(5);
    co_await WaitEndOfFrame();
    steps.push_back(6);
  };
  host.StartCoroutine(r(&flag));
  Frames(3);
  EXPECT_TRUE(steps.empty());
  flag = true;
  Frames(1);
  EXPECT_EQ(steps, (std::vector<int>{5, 6}));
}

TEST_F(RoutineTest, AConditionOwningItsStateGoesOnceWithItsOwner) {
  auto flag = std::make_shared<bool>(false);
  auto r = [](std::shared_ptr<bool> f) -> Routine {
    auto until = WaitUntil([f] { return *f; });
    co_await until;
    steps.push_back(7);
  };
  host.StartCoroutine(r(flag));
  Frames(1);
  EXPECT_GT(flag.use_count(), 1);  // the waiting routine holds it
  Destroy(host.gameObject());
  Frames(2);
  EXPECT_EQ(flag.use_count(), 1);
  EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, InvokeAndRepeatingInvoke) {
  int once = 0, repeated = 0;
  host.Invoke([&] { ++once; }, 0.5f);
  host.InvokeRepeating([&] { ++repeated; }, 0.1f, 0.2f);
  EXPECT_TRUE(host.IsInvoking());
  Frames(50, 0.02f);  // 1 s: repeats at 0.1, 0.3, 0.5, 0.7, 0.9
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 5);
  host.CancelInvoke();
  Frames(50, 0.02f);
  EXPECT_EQ(repeated, 5);
  EXPECT_FALSE(host.IsInvoking());
}

// Routines of two behaviours started in turn, one ending on its own among them: each owner's
// cancel, question and stop reach its own routines only.
TEST_F(RoutineTest, EachOwnerCancelsAsksAndStopsOnlyItsOwnRoutines) {
  Host& other = GameObject::Create("other").AddComponent<Host>();
  int mine = 0, theirs = 0;
  host.StartCoroutine(Count(mine));
  other.StartCoroutine(Count(theirs));
  host.StartCoroutine(Inner());  // ends in the next frame, between host's others
  other.InvokeRepeating([] {}, 0.1f, 0.1f);
  host.Invoke([] {}, 100);
  host.StartCoroutine(Count(mine));
  Frames(3);
  host.CancelInvoke();
  EXPECT_FALSE(host.IsInvoking());
  EXPECT_TRUE(other.IsInvoking());

  host.gameObject().SetActive(false);  // ends host's routines
  const int mineThen = mine, theirsThen = theirs;
  Frames(3);
  EXPECT_EQ(mine, mineThen);
  EXPECT_EQ(theirs, theirsThen + 3);
  EXPECT_TRUE(other.IsInvoking());
}

// A routine that starts many others before it waits (the scheduler's list grows under it), and
// routines that end before it in the list (the list closes up): its wait still ends on time.
TEST_F(RoutineTest, AWaitHoldsWhileTheListGrowsAndClosesAroundIt) {
  auto spawner = [](Host* owner) -> Routine {
    for (int i = 0; i < 64; ++i) owner->StartCoroutine(Inner());
    co_await WaitSeconds(1);
    steps.push_back(3);
  };
  host.StartCoroutine(Inner());
  host.StartCoroutine(spawner(&host));
  Frames(1, 0.25f);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 11), 65);
  Frames(2, 0.25f);
  EXPECT_NE(steps.back(), 3);
  Frames(1, 0.25f);
  EXPECT_EQ(steps.back(), 3);
}

TEST_F(RoutineTest, WaitFixedUpdateFollowsFixedSteps) {
  auto r = []() -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await WaitFixedUpdate();
      steps.push_back(i);
    }
  };
  host.StartCoroutine(r());
  Frames(1, 0.01f);  // no fixed step yet
  EXPECT_TRUE(steps.empty());
  Frames(1, 0.05f);  // two or three steps, one resume per step
  EXPECT_GE(steps.size(), 2u);
}

}  // namespace
