/*
 * Checks number text that must look the same everywhere and read back correctly. Floats are
 * written in a general form or with fixed decimals, integers with leading zeros, and the parsers
 * turn user or stored text back into numbers. The parsers return whether the whole text was a
 * number and leave the output alone when it wasn't.
 */
#include "platform/util/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

// At most 7 significant digits are kept, so 12345678 rounds to 1.234568E+07. The exponent form
// starts at 1E+07 upwards and at 1E-05 downwards, with 9999999 and 0.0001 as the last plain
// values. Zero loses its minus sign.
TEST(FormatTest, GeneralFormatOfSinglePrecision) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {12.5f, "12.5"},
      {0.1f, "0.1"},
      {1.1f, "1.1"},
      {1.2f, "1.2"},
      {2.4f, "2.4"},
      {-3.75f, "-3.75"},
      {100.0f, "100"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {12345680.0f, "1.234568E+07"},
      {10000000.0f, "1E+07"},
      {9999999.0f, "9999999"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {1E-05f, "1E-05"},
      {-1.5E-07f, "-1.5E-07"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {3.4028235E+38f, "3.402823E+38"},
      {std::nanf(""), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << c.text;
}

TEST(FormatTest, GeneralTextReadsBackToTheSameFloat) {
  // These values need no more than 7 digits. A number such as 12345678 would come back as
  // 12345680.
  for (float v : {0.0f, 12.5f, 0.1f, 1.1f, 1.2f, 1234.567f, -0.25f, 1E-05f, 7.5E+12f}) {
    float back = -1;
    ASSERT_TRUE(ParseFloat(FormatGeneral(v), back)) << v;
    EXPECT_EQ(back, v);
  }
}

// Halves are judged on the short decimal text, not on the stored binary value: 2.35f is really
// slightly below 2.35, yet gives 2.4, and 1.005f gives 1.01. A result that rounds to zero drops
// its minus sign, and 9.96 carries over into a new digit.
TEST(FormatTest, FixedRoundsHalfAwayFromZero) {
  const struct {
    float value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.25f, 1, "2.3"},
      {2.35f, 1, "2.4"},
      {-2.25f, 1, "-2.3"},
      {46.2f, 1, "46.2"},
      {0.0f, 1, "0.0"},
      {0.05f, 1, "0.1"},
      {0.04f, 1, "0.0"},
      {-0.04f, 1, "0.0"},
      {9.96f, 1, "10.0"},
      {99.5f, 0, "100"},
      {12.5f, 0, "13"},
      {1.005f, 2, "1.01"},
      {1234567.0f, 2, "1234567.00"},
      {0.000123f, 3, "0.000"},
      {5.0f, 3, "5.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.text;
}

TEST(FormatTest, PaddedIntegers) {
  EXPECT_EQ(FormatPadded(5, 2), "05");
  EXPECT_EQ(FormatPadded(0, 2), "00");
  EXPECT_EQ(FormatPadded(123, 2), "123");
  // The width counts digits and not the sign.
  EXPECT_EQ(FormatPadded(-5, 2), "-05");
  EXPECT_EQ(FormatPadded(7, 1), "7");
  // The smallest int has no positive counterpart in int, so simply negating it to get the digits
  // would overflow.
  EXPECT_EQ(FormatPadded(std::numeric_limits<int>::min(), 2), "-2147483648");
}

TEST(FormatTest, ParseIntAcceptsOnlyWholeIntegers) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"42", true, 42},  {" -7 ", true, -7},
      {"+3", true, 3},   {"2147483647", true, 2147483647},
      {"", false, 0},    {"2147483648", false, 0},
      {"1.5", false, 0}, {"12a", false, 0},
      {"+-1", false, 0}, {"-", false, 0},
  };
  for (const auto& c : cases) {
    // The -99 is a marker: it must still be there after a refused text, so callers can preset a
    // default.
    int out = -99;
    EXPECT_EQ(ParseInt(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.value : -99) << c.text;
  }
}

// A comma is taken as the decimal sign, never as a thousands separator, so "1,234.5" has two
// decimal signs and is refused instead of being guessed at. A number too large for a float, such
// as 1e99, is refused too and doesn't become infinity.
TEST(FormatTest, ParseFloatAcceptsPointOrComma) {
  const struct {
    const char* text;
    bool ok;
    float value;
  } cases[] = {
      {"12.5", true, 12.5f},
      {"12,5", true, 12.5f},
      {"-0,25", true, -0.25f},
      {"1E-05", true, 1E-05f},
      {"1.234568E+07", true, 12345680.0f},
      {" 3 ", true, 3.0f},
      {"+2", true, 2.0f},
      {"1,234.5", false, 0},
      {"1.2.3", false, 0},
      {"abc", false, 0},
      {"", false, 0},
      {"1e99", false, 0},
      {"12.5x", false, 0},
  };
  for (const auto& c : cases) {
    float out = -99;
    EXPECT_EQ(ParseFloat(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.value : -99.0f) << c.text;
  }
  float special = 0;
  ASSERT_TRUE(ParseFloat("NaN", special));
  // NaN is not equal to itself, so it needs isnan and can't be a row in the table above.
  EXPECT_TRUE(std::isnan(special));
  ASSERT_TRUE(ParseFloat("-Infinity", special));
  EXPECT_EQ(special, -std::numeric_limits<float>::infinity());
}

}  // namespace
