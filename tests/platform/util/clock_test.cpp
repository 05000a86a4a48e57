/*
 * Checks the process-wide clock in its three modes, which are system time, frozen at a moment and
 * running on from a moment, and its conversion to local time.
 */
#include "platform/util/clock.h"

#include <gtest/gtest.h>

#include "platform/util/temp_env.h"

#include <cstdlib>
#include <ctime>

using namespace platform;

namespace {

class ClockTest : public ::testing::Test {
 protected:
  // The mode is static and outlives the test object. The destructor also runs after a failed
  // assertion, so a frozen time can't reach the next test.
  ~ClockTest() override { Clock::UseSystem(); }
  const DateTime moment = *DateTime::ParseIso("2026-03-05T12:04:30Z");
};

TEST_F(ClockTest, SystemClockIsNow) {
  const double unixNow = double(std::time(nullptr));
  const double fromClock = (Clock::UtcNow() - DateTime(1970, 1, 1)).totalSeconds();
  EXPECT_NEAR(fromClock, unixNow, 5);
  EXPECT_EQ(Clock::UtcNow().kind(), DateTimeKind::Utc);
}

TEST_F(ClockTest, SetFreezes) {
  Clock::Set(moment);
  EXPECT_EQ(Clock::UtcNow(), moment);
  EXPECT_EQ(Clock::UtcNow(), moment);
  Clock::UseSystem();
  EXPECT_GT(Clock::UtcNow().year(), 2020);
  EXPECT_NE(Clock::UtcNow(), moment);
}

TEST_F(ClockTest, StartAtRunsFromTheMoment) {
  Clock::StartAt(moment);
  const DateTime a = Clock::UtcNow();
  const DateTime b = Clock::UtcNow();
  EXPECT_GE(a, moment);
  // Two quick reads may give the same tick, so equality is allowed.
  EXPECT_GE(b, a);
  EXPECT_LT((b - moment).totalSeconds(), 60);
  EXPECT_EQ(a.kind(), DateTimeKind::Utc);
}

TEST_F(ClockTest, LocalNowUsesTz) {
  test::ScopedEnv env;
  env.Set("TZ", "EST5");
  Clock::Set(moment);
  const DateTime local = Clock::LocalNow();
  EXPECT_EQ(local.kind(), DateTimeKind::Local);
  // In a POSIX TZ value a positive number lies west of Greenwich: 12:04 UTC less 5 hours is 07:04.
  EXPECT_EQ(local.hour(), 7);
}

}  // namespace
