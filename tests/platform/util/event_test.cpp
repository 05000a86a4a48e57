/*
 * Checks listeners tied to an owner through a shared flag: once the flag is false they are skipped
 * and then dropped, without an explicit removal.
 */
#include "platform/util/event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(EventTest, OwnedListenersStopAndAreDroppedOnceTheirOwnerIsGone) {
  platform::Event<int> event;
  auto alive = std::make_shared<bool>(true);
  int plain = 0, owned = 0;
  event.Add([&](int v) { plain += v; });
  event.AddOwned(alive, [&](int v) { owned += v; });
  event.Invoke(2);
  EXPECT_EQ(owned, 2);
  *alive = false;  // the owner is destroyed without removing its listener
  event.Invoke(3);
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(plain, 5);
  // Only the plain listener is left, so the call itself cleared out the dead one.
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, AnOwnerDestroyedDuringACallIsNotCalledLaterInThatCall) {
  platform::Event<> event;
  auto alive = std::make_shared<bool>(true);
  bool called = false;
  // This listener was added first and so runs first. The flag must therefore be read just before
  // each listener is called, not once at the start of Invoke.
  event.Add([&] { *alive = false; });
  event.AddOwned(alive, [&] { called = true; });
  event.Invoke();
  EXPECT_FALSE(called);
}

}  // namespace
