/*
 * Serves the current time from one of three sources, chosen by a single shared state: the system
 * clock, a fixed moment, or a chosen start plus the time elapsed since. The setters replace the
 * whole state at once, so nothing of an earlier mode lingers. LocalNow converts the result of
 * UtcNow and so follows the same mode.
 */
#include "platform/util/clock.h"

#include <chrono>

namespace platform::Clock {
namespace {

enum class Mode { System, Frozen, Running };

struct State {
  Mode mode = Mode::System;
  DateTime start;  // the frozen moment, or where the running clock started
  std::chrono::steady_clock::time_point startedAt;
};
State& state() {
  static State s;
  return s;
}

// 1970-01-01, where the system clock counts from.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

DateTime SystemUtcNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime(kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count(),
                  DateTimeKind::Utc);
}

}  // namespace

DateTime UtcNow() {
  const State& s = state();
  switch (s.mode) {
    case Mode::Frozen:
      return s.start;
    case Mode::Running: {
      // Measured on the steady clock, so changing the system time does not make a running clock
      // jump.
      const auto elapsed = std::chrono::steady_clock::now() - s.startedAt;
      return s.start.Add(TimeSpan(std::chrono::duration_cast<Ticks>(elapsed).count()));
    }
    case Mode::System:
      break;
  }
  return SystemUtcNow();
}

DateTime LocalNow() { return UtcNow().ToLocalTime(); }

// Only the ticks are taken and relabelled as UTC; a Local argument is not converted.
void Set(DateTime utc) { state() = {Mode::Frozen, DateTime(utc.ticks(), DateTimeKind::Utc), {}}; }

void StartAt(DateTime utc) {
  state() = {Mode::Running, DateTime(utc.ticks(), DateTimeKind::Utc),
             std::chrono::steady_clock::now()};
}

void UseSystem() { state() = {}; }

}  // namespace platform::Clock
