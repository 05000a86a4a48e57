#pragma once
// A signed length of time in 100-nanosecond ticks (the unit of DateTime).
#include <compare>
#include <cstdint>

namespace platform {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  // From a count of seconds, minutes, hours or days, rounded to the nearest tick (not NaN).
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr int64_t ticks() const { return ticks_; }
  // The whole length in one unit, with fractions.
  double totalSeconds() const { return double(ticks_) / kTicksPerSecond; }
  double totalMinutes() const { return double(ticks_) / kTicksPerMinute; }
  double totalHours() const { return double(ticks_) / kTicksPerHour; }
  double totalDays() const { return double(ticks_) / kTicksPerDay; }
  // Components, each cut toward zero and signed like the span: 1 d 2 h 3 min 4 s -> 1, 2, 3, 4.
  constexpr int days() const { return int(ticks_ / kTicksPerDay); }
  constexpr int hours() const { return int(ticks_ / kTicksPerHour % 24); }
  constexpr int minutes() const { return int(ticks_ / kTicksPerMinute % 60); }
  constexpr int seconds() const { return int(ticks_ / kTicksPerSecond % 60); }
  constexpr int milliseconds() const { return int(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace platform
