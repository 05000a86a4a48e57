/*
 * Checks a calendar type that stores a count of 100 ns ticks since 1 January of year 1 together
 * with a kind: UTC, local or unspecified. Dates, arithmetic, week numbers, the packed 64-bit form
 * and ISO text are all worked out from that count, so the tests tie them to one known moment.
 * Results past either end of the calendar are held at the end. Text and packed values that don't
 * describe a valid moment give an empty result.
 */
#include "platform/util/date_time.h"

#include <gtest/gtest.h>

#include "platform/util/temp_env.h"

#include <cstdlib>
#include <ctime>

using namespace platform;

namespace {

// Tick counts and packed values below were computed independently with Python's datetime:
// (dt - datetime(1, 1, 1)).total_seconds() * 10**7, then | (1 << 62) for UTC.
constexpr int64_t kTicks20260305 = 639083090700000000;

TEST(DateTimeTest, CalendarPartsRoundTrip) {
  const DateTime t(2026, 3, 5, 12, 4, 30, DateTimeKind::Utc);
  EXPECT_EQ(t.ticks(), kTicks20260305);
  EXPECT_EQ(t.year(), 2026);
  EXPECT_EQ(t.month(), 3);
  EXPECT_EQ(t.day(), 5);
  EXPECT_EQ(t.hour(), 12);
  EXPECT_EQ(t.minute(), 4);
  EXPECT_EQ(t.second(), 30);
  EXPECT_EQ(t.dayOfWeek(), DayOfWeek::Thursday);
  // 31 days of January, 28 of February and 5 of March.
  EXPECT_EQ(t.dayOfYear(), 64);
  EXPECT_EQ(t.date(), DateTime(2026, 3, 5));
  EXPECT_EQ(t.timeOfDay().totalSeconds(), 12 * 3600 + 4 * 60 + 30);
  EXPECT_EQ(DateTime().ticks(), 0);
  // A second has 10,000,000 ticks, so the last whole second starts 9,999,999 ticks before the last
  // tick.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).ticks(), DateTime::kMaxTicks - 9'999'999);
  EXPECT_EQ(DateTime(DateTime::kMaxTicks).year(), 9999);
}

TEST(DateTimeTest, ArithmeticAndDifferences) {
  const DateTime t(2026, 3, 5, 12, 4, 30, DateTimeKind::Utc);
  EXPECT_EQ(t.AddDays(1).ToIsoString(), "2026-03-06T12:04:30Z");
  EXPECT_EQ(t.AddHours(-5).ToIsoString(), "2026-03-05T07:04:30Z");
  // 30 days lead to 4 April 12:04:30, and the half day then crosses midnight into 5 April.
  EXPECT_EQ(t.AddSeconds(86400 * 30.5).ToIsoString(), "2026-04-05T00:04:30Z");
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).day(), 29);
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1).month(), 3);
  EXPECT_EQ(t.AddDays(1).kind(), DateTimeKind::Utc);
  EXPECT_DOUBLE_EQ((t.AddHours(8) - t).totalSeconds(), 28800);
  EXPECT_DOUBLE_EQ((t - t.AddSeconds(1.5)).totalSeconds(), -1.5);
  // This is exactly one tick, the smallest step the type can show. It must not be lost in the
  // conversion from double.
  EXPECT_LT(t, t.AddSeconds(0.0000001));
  // The ends of the calendar hold instead of wrapping.
  EXPECT_EQ(DateTime(1, 1, 1).AddDays(-1).ticks(), 0);
  EXPECT_EQ(DateTime(9999, 12, 31).AddDays(5).ticks(), DateTime::kMaxTicks);
}

TEST(DateTimeTest, TimeSpanComponents) {
  const TimeSpan s = TimeSpan::FromSeconds(93784.5);  // 1 d 2 h 3 min 4.5 s
  EXPECT_EQ(s.days(), 1);
  EXPECT_EQ(s.hours(), 2);
  EXPECT_EQ(s.minutes(), 3);
  EXPECT_EQ(s.seconds(), 4);
  EXPECT_EQ(s.milliseconds(), 500);
  EXPECT_DOUBLE_EQ(s.totalHours(), 93784.5 / 3600);
  // Parts of a negative span are cut towards zero and carry the sign, so minus 1 d 2 h gives -2
  // hours, not a positive remainder.
  EXPECT_EQ((-s).hours(), -2);
  EXPECT_EQ(TimeSpan::FromHours(8), TimeSpan::FromSeconds(28800));
}

TEST(DateTimeTest, WeekdaysLeapYearsAndMonthLengths) {
  EXPECT_EQ(DateTime(1, 1, 1).dayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2021, 1, 3).dayOfWeek(), DayOfWeek::Sunday);
  EXPECT_EQ(DateTime(9999, 12, 31).dayOfWeek(), DayOfWeek::Friday);
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  // Full centuries are leap years only when 400 divides them, hence 2000 but not 1900.
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2026));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
  EXPECT_EQ(DateTime(2020, 12, 31).dayOfYear(), 366);
}

TEST(DateTimeTest, WeekNumbers) {
  // date, ISO week, first-day-rule week (Python's isocalendar and the first-day formula)
  const struct {
    // The two rules part around New Year. By the first-day rule the week holding 1 January is week
    // 1, even if it is cut short, so 1 January 2027, a Friday, is week 1 there but still ISO week
    // 53. 30 December 2024 goes the other way: ISO week 1, first-day week 53.
    int y, m, d, iso, firstDay;
  } cases[] = {
      {2026, 3, 5, 10, 10}, {2024, 12, 30, 1, 53}, {2021, 1, 3, 53, 1}, {2020, 12, 31, 53, 53},
      {2026, 1, 1, 1, 1},   {2027, 1, 1, 53, 1},   {2024, 2, 29, 9, 9}, {9999, 12, 31, 52, 53},
  };
  for (const auto& c : cases) {
    const DateTime t(c.y, c.m, c.d);
    EXPECT_EQ(t.IsoWeekOfYear(), c.iso) << t.ToIsoString();
    EXPECT_EQ(t.FirstDayWeekOfYear(), c.firstDay) << t.ToIsoString();
  }
  // The first-day week turns over on Monday 00:00.
  EXPECT_EQ(DateTime(2026, 3, 8, 23, 59, 59).FirstDayWeekOfYear(), 10);
  EXPECT_EQ(DateTime(2026, 3, 9).FirstDayWeekOfYear(), 11);
}

TEST(DateTimeTest, PackedFormMatchesIndependentValues) {
  const DateTime t(2026, 3, 5, 12, 4, 30, DateTimeKind::Utc);
  // The kind sits above the ticks: 639083090700000000 plus 2^62 for UTC. An unspecified kind adds
  // nothing, so its packed form is the bare tick count.
  EXPECT_EQ(t.ToBinary(), 5250769109127387904);
  EXPECT_EQ(t.ToBinaryText(), "5250769109127387904");
  EXPECT_EQ(DateTime(2026, 3, 5, 12, 4, 30).ToBinary(), kTicks20260305);

  const auto back = DateTime::FromBinaryText("5250769109127387904");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ticks(), kTicks20260305);
  EXPECT_EQ(back->kind(), DateTimeKind::Utc);
  const DateTime local(t.ticks(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(local.ToBinary())->kind(), DateTimeKind::Local);

  // The last two are numbers but still refused. The first does not fit in 64 bits, and the second,
  // 2^62 - 1, has no kind bits and a tick count beyond year 9999.
  for (const char* bad : {"", "abc", "12x", "-1", "99999999999999999999", "4611686018427387903"})
    EXPECT_FALSE(DateTime::FromBinaryText(bad)) << bad;
}

TEST(DateTimeTest, ParsesIsoText) {
  const auto t = DateTime::ParseIso("2026-03-05T12:04:30Z");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->ticks(), kTicks20260305);
  EXPECT_EQ(t->kind(), DateTimeKind::Utc);
  const auto fraction = DateTime::ParseIso("2026-03-05T12:04:30.123456");
  ASSERT_TRUE(fraction);
  // Six decimals are .1234560 s, or 1,234,560 ticks on top of the whole second. Seven decimals are
  // the finest a tick can hold, so the text with eight is refused below.
  EXPECT_EQ(fraction->ticks(), 639083090701234560);
  // Without a Z the text doesn't say which zone it means, so the kind stays open and no Z is
  // written back.
  EXPECT_EQ(fraction->kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(fraction->ToIsoString(), "2026-03-05T12:04:30.1234560");
  for (const char* bad : {"", "2026-03-05", "2026-02-30T00:00:00Z", "2026-03-05T24:00:00Z",
                          "2026-03-05 12:04:30Z", "2026-03-05T12:04:30ZZ", "2026-03-05T12:04:30.",
                          "2026-03-05T12:04:30.12345678Z", "0000-01-01T00:00:00Z"})
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(DateTimeTest, LocalTimeFollowsTz) {
  test::ScopedEnv env;
  const DateTime utc(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc);
  env.Set("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");  // Berlin rules, no tz database needed
  EXPECT_EQ(utc.ToLocalTime().hour(), 14);      // summer time
  EXPECT_EQ(utc.ToLocalTime().kind(), DateTimeKind::Local);
  // Changing TZ within the same process must take effect at the next conversion, so the zone can't
  // be remembered from the first call.
  env.Set("TZ", "UTC0");
  EXPECT_EQ(utc.ToLocalTime().hour(), 12);
}

}  // namespace
