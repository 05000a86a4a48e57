/*
 * Converts between a tick count and calendar parts, week numbers, local time, a packed integer and
 * ISO text. The ticks are the only stored form of the moment, so each calendar getter works its
 * parts out again through civil(). DaysFromCivil and civil() are inverses and must keep the same
 * day offsets. The constructors only assert their ranges, so the functions that read outside data
 * check everything first and return nullopt instead. Arithmetic goes through Add, which clamps to
 * the calendar's ends.
 */
#include "platform/util/date_time.h"

#include <cassert>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

// kMaxTicks is below 2^62, so the ticks never reach the two kind bits.
constexpr int64_t kKindShift = 62;
constexpr int64_t kTicksMask = (int64_t(1) << kKindShift) - 1;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysToUnixEpoch = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula regular.
  y -= m <= 2;
  // Eras are 400-year cycles of 146097 days; the adjustment makes the division round down for
  // negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of a year that starts on 1 March: 1 March gives 0 and 1 January 306. For 1970-01-01, y is
  // 1969, era 4, yoe 369 and doe 135080, so the result is 584388 + 135080 - 719468 = 0.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The month is tested before DaysInMonth is called, as that function indexes a table with it.
bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month);
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
  return days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

// Reads exactly `width` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t width) {
  // Text that is too short is a plain failure, which lets ParseIso ask for any field without
  // measuring the text first.
  if (pos + width > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  // In a build with NDEBUG this check is gone, so callers must keep to the range themselves.
  assert(ticks >= 0 && ticks <= kMaxTicks && "DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  assert(IsValidDate(year, month, day) && "DateTime needs a real calendar date");
  assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         "DateTime needs a real time of day");
  ticks_ = TicksOf(year, month, day, hour, minute, second);
}

DateTime::Civil DateTime::civil() const {
  // H. Hinnant's civil_from_days.
  const int64_t z = ticks_ / TimeSpan::kTicksPerDay - kDaysToUnixEpoch + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March = 0. Tick 0 has z = 306, so era and yoe are 0, doy is 306 and mp is
  // 10, which gives day 1, month 1 and, with the year moved on by one below, year 1.
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  return {int(yoe + era * 400 + (m <= 2)), m, d};
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }

DayOfWeek DateTime::dayOfWeek() const {
  // 0001-01-01 was a Monday.
  return DayOfWeek((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::dayOfYear() const {
  const Civil c = civil();
  return int(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_);
}

DateTime DateTime::Add(TimeSpan span) const {
  // Compare before adding so that huge spans cannot overflow.
  if (span.ticks() > kMaxTicks - ticks_) return DateTime(kMaxTicks, kind_);
  // The mirror test for going back: a span that would pass tick 0 stops there.
  if (span.ticks() < -ticks_) return DateTime(0, kind_);
  return DateTime(ticks_ + span.ticks(), kind_);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int64_t unixTicks = ticks_ - kDaysToUnixEpoch * TimeSpan::kTicksPerDay;
  // Floor division so moments before 1970 find the right second.
  int64_t seconds = unixTicks / TimeSpan::kTicksPerSecond;
  // Division truncates toward zero, so half a second before 1970 (-5,000,000 ticks) gives 0 with a
  // negative remainder; it belongs to second -1.
  if (unixTicks % TimeSpan::kTicksPerSecond < 0) --seconds;
  const std::time_t t = std::time_t(seconds);
  std::tm local{};
  tzset();  // pick up a TZ changed since the last call
  // If the conversion fails, the ticks stay as they are and only the kind changes.
  if (!localtime_r(&t, &local)) return DateTime(ticks_, DateTimeKind::Local);
  // The offset is added to the full ticks, not rebuilt from `local`, so fractions of a second
  // survive. The kind is set first because Add carries it over.
  return DateTime(ticks_, DateTimeKind::Local)
      .Add(TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond));
}

int DateTime::IsoWeekOfYear() const {
  const int isoWeekday = (int(dayOfWeek()) + 6) % 7 + 1;  // Monday 1 ... Sunday 7
  // Yields 0 for days that belong to the last week of the previous year, and can yield 53 in a
  // year of 52 weeks; both are settled below. Friday 2021-01-01 gives (1 - 5 + 10) / 7 = 0, and
  // 2020 was a leap year starting on a Wednesday, so the answer is 53.
  const int week = (dayOfYear() - isoWeekday + 10) / 7;
  const int y = year();
  // A year has 53 ISO weeks when it starts on a Thursday, or on a Wednesday in a leap year.
  const auto weeksIn = [](int year) {
    const int jan1 = int(DateTime(year, 1, 1).dayOfWeek());
    return jan1 == int(DayOfWeek::Thursday) ||
                   (jan1 == int(DayOfWeek::Wednesday) && IsLeapYear(year))
               ? 53
               : 52;
  };
  if (week < 1) return weeksIn(y - 1);  // year 1 starts on a Monday, so y > 1 here
  // Tuesday 2024-12-31 is day 366: (366 - 2 + 10) / 7 = 53, but 2024 has 52 weeks, so it falls in
  // week 1 of 2025.
  if (week > weeksIn(y)) return 1;
  return week;
}

int DateTime::FirstDayWeekOfYear() const {
  // Days of the first week that lie before 1 January. In 2025, which starts on a Wednesday, this
  // is 2: 5 January gives (4 + 2) / 7 + 1 = 1 and Monday the 6th gives 2.
  const int jan1FromMonday = (int(DateTime(year(), 1, 1).dayOfWeek()) + 6) % 7;
  return (dayOfYear() - 1 + jan1FromMonday) / 7 + 1;
}

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  assert(month >= 1 && month <= 12 && "DaysInMonth needs a month 1..12");
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int64_t DateTime::ToBinary() const {
  // Local sets the top bit, so packed local moments are negative numbers. The work is done
  // unsigned to keep the shift into that bit well defined.
  return int64_t(uint64_t(ticks_) | (uint64_t(kind_) << kKindShift));
}

std::optional<DateTime> DateTime::FromBinary(int64_t packed) {
  // Shifting as unsigned keeps the sign bit from spreading; a kind of 3 is then refused below.
  const auto kindBits = uint64_t(packed) >> kKindShift;
  const int64_t ticks = packed & kTicksMask;
  if (kindBits > uint64_t(DateTimeKind::Local) || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, DateTimeKind(kindBits));
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
  int64_t packed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
  // The whole text must be consumed, so trailing characters fail; from_chars itself refuses
  // leading spaces and a '+'.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return FromBinary(packed);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // Once the seconds at 17 and 18 have been read, the text has at least 19 characters, so the
  // separators can be indexed.
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  if (!IsValidDate(*year, *month, *day) || *hour > 23 || *minute > 59 || *second > 59)
    return std::nullopt;
  int64_t ticks = TicksOf(*year, *month, *day, *hour, *minute, *second);
  size_t pos = 19;
  if (pos < text.size() && text[pos] == '.') {
    int64_t scale = TimeSpan::kTicksPerSecond;
    const size_t start = ++pos;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      // An eighth digit would be finer than one tick; it is refused, not rounded.
      if (pos - start == 7) return std::nullopt;
      // The first digit is worth 1,000,000 ticks and the seventh 1, so ".5" adds 5,000,000.
      scale /= 10;
      ticks += (text[pos] - '0') * scale;
    }
    if (pos == start) return std::nullopt;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  if (pos < text.size() && text[pos] == 'Z') {
    kind = DateTimeKind::Utc;
    ++pos;
  }
  // Anything left over fails, including a numeric offset such as "+02:00".
  if (pos != text.size()) return std::nullopt;
  return DateTime(ticks, kind);
}

std::string DateTime::ToIsoString() const {
  const Civil c = civil();
  char buf[40];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day,
                        hour(), minute(), second());
  // The fraction is padded to 7 digits, so half a second prints as ".5000000", which ParseIso
  // accepts.
  if (const int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond)
    n += std::snprintf(buf + n, sizeof buf - size_t(n), ".%07lld", (long long)fraction);
  std::string out(buf, size_t(n));
  // A local moment gets no mark, so parsing its text gives the same ticks with kind Unspecified.
  if (kind_ == DateTimeKind::Utc) out += 'Z';
  return out;
}

}  // namespace platform
