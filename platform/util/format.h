#pragma once
// Number texts as the game's labels and stored values use them. Locale-free: the same text on
// every device. The money text depends on FormatGeneral and ParseFloat, so keep them stable.
#include <string>
#include <string_view>

namespace platform {

// The general format of a single-precision number (7 significant digits, like "G7"): rounded to
// 7 significant digits, no trailing zeros, no group separators; scientific ("1E-05",
// "1.234568E+07") when the decimal exponent is <= -5 or >= 7. 0 and -0 give "0"; also "NaN",
// "Infinity", "-Infinity".
std::string FormatGeneral(float value);
// Fixed-point text with `decimals` (>= 0) digits after the point ("F1" style). The value is first
// taken to 7 significant digits, as the general format does, then rounded half away from zero:
// 2.25 -> "2.3", 2.35f -> "2.4". A result that rounds to zero has no sign.
std::string FormatFixed(float value, int decimals);
// Decimal integer padded with leading zeros to at least `digits` digits ("D2": 5 -> "05",
// -5 -> "-05").
std::string FormatPadded(int value, int digits);

// Reads a decimal int with an optional sign and surrounding spaces. False (and `out` untouched)
// on anything else, including overflow.
bool ParseInt(std::string_view text, int& out);
// Reads a float written with "." or "," as the decimal separator, optional sign, exponent,
// "NaN" and "Infinity". False (and `out` untouched) on anything else, including values outside
// the single-precision range.
bool ParseFloat(std::string_view text, float& out);

}  // namespace platform
