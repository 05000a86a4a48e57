#pragma once
// A moment on the proleptic Gregorian calendar: 100-nanosecond ticks since 0001-01-01 00:00:00,
// from year 1 to 9999, with a kind that says whether it is UTC, local time or unspecified.
// Comparisons and differences look at the ticks only, whatever the kinds.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/util/time_span.h"

namespace platform {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  // 9999-12-31 23:59:59.9999999.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // 0001-01-01 00:00:00, unspecified.
  constexpr DateTime() = default;
  // From a tick count in [0, kMaxTicks].
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // From calendar parts; they must form a real date and time (year 1..9999, hour 0..23, ...).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  int year() const;
  int month() const;  // 1..12
  int day() const;    // day of the month, 1..31
  int hour() const { return int(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int minute() const { return int(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int second() const { return int(ticks_ / TimeSpan::kTicksPerSecond % 60); }
  int millisecond() const { return int(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
  DayOfWeek dayOfWeek() const;  // Sunday = 0 ... Saturday = 6
  int dayOfYear() const;        // 1 January = 1
  DateTime date() const;        // the same day at 00:00, same kind
  TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  // Later (or earlier, when negative) moments of the same kind; they stop at the ends of the
  // calendar instead of overflowing.
  DateTime Add(TimeSpan span) const;
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // This moment on the local clock (the TZ environment, through localtime_r); an unspecified
  // moment is taken to be UTC. A local moment is returned unchanged.
  DateTime ToLocalTime() const;

  // ISO 8601 week number, 1..53: weeks start on Monday and week 1 holds the year's first Thursday.
  int IsoWeekOfYear() const;
  // Week number with week 1 being the week that holds 1 January, weeks starting on Monday:
  // floor((dayOfYear - 1 + weekday of 1 January counted from Monday) / 7) + 1. It falls back to 1
  // on 1 January whatever weekday that is.
  int FirstDayWeekOfYear() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // Packed form: the ticks in the low 62 bits, the kind in the top two (00 unspecified, 01 UTC,
  // 10 local). Stored as the decimal text of the signed 64-bit value.
  int64_t ToBinary() const;
  std::string ToBinaryText() const { return std::to_string(ToBinary()); }
  // Back from the packed form; nullopt when the ticks or kind bits are out of range.
  static std::optional<DateTime> FromBinary(int64_t packed);
  // The same from the decimal text; nullopt for anything that is not a valid packed value.
  static std::optional<DateTime> FromBinaryText(std::string_view text);

  // "2026-03-05T12:04:30Z": optional fraction of up to 7 digits after the seconds; a trailing "Z"
  // gives a UTC moment, none an unspecified one. nullopt for anything else.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // The same form back; the fraction only when it is not zero, "Z" only for UTC.
  std::string ToIsoString() const;

 private:
  struct Civil {
    int year, month, day;
  };
  Civil civil() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
