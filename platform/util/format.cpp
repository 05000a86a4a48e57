#include "platform/util/format.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// A finite non-zero value rounded to 7 significant digits: 0.d1..d7 * 10^(exponent + 1).
struct SevenDigits {
  bool negative = false;
  std::string digits;  // exactly 7
  int exponent = 0;    // of the first digit
};

SevenDigits ToSevenDigits(float value) {
  // printf rounds the exact binary value correctly, so the digits match on every libc that
  // follows IEEE; the float converts to double without loss.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", double(value));
  SevenDigits d;
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  d.digits.push_back(p[0]);
  d.digits.append(p + 2, 6);
  d.exponent = std::atoi(p + 9);
  return d;
}

const char* SpecialText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return nullptr;
}

std::string Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Drops one leading '+' (from_chars takes only '-'); false for "+-1" and the like.
bool StripPlus(std::string& text) {
  if (text.empty() || text[0] != '+') return true;
  text.erase(0, 1);
  return text.empty() || text[0] != '-';
}

}  // namespace

std::string FormatGeneral(float value) {
  if (const char* special = SpecialText(value)) return special;
  if (value == 0) return "0";
  SevenDigits d = ToSevenDigits(value);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  std::string out = d.negative ? "-" : "";
  if (d.exponent <= -5 || d.exponent >= 7) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exp;
  }
  if (d.exponent < 0) return out + "0." + std::string(-d.exponent - 1, '0') + d.digits;
  const size_t intDigits = size_t(d.exponent) + 1;
  if (d.digits.size() <= intDigits)
    return out + d.digits + std::string(intDigits - d.digits.size(), '0');
  return out + d.digits.substr(0, intDigits) + "." + d.digits.substr(intDigits);
}

std::string FormatFixed(float value, int decimals) {
  assert(decimals >= 0 && "FormatFixed needs a non-negative number of decimals");
  if (const char* special = SpecialText(value)) return special;
  SevenDigits d = value == 0 ? SevenDigits{false, "0000000", 0} : ToSevenDigits(value);
  // Shift so that at least one integer digit and one digit past the last kept one exist.
  std::string digits = d.digits;
  int point = d.exponent + 1;  // digits before the decimal point
  if (point < 1) {
    digits.insert(0, size_t(1 - point), '0');
    point = 1;
  }
  const size_t keep = size_t(point + decimals);
  if (digits.size() < keep + 1) digits.resize(keep + 1, '0');
  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    int i = int(keep) - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(0, 1, '1');
      ++point;
    }
  }
  std::string integer = digits.substr(0, size_t(point));
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  const std::string fraction = digits.substr(size_t(point));
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = d.negative && !zero ? "-" : "";
  out += integer;
  if (decimals > 0) out += "." + fraction;
  return out;
}

std::string FormatPadded(int value, int digits) {
  const long long magnitude = std::llabs(static_cast<long long>(value));
  std::string text = std::to_string(magnitude);
  if (int(text.size()) < digits) text.insert(0, size_t(digits) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

bool ParseInt(std::string_view text, int& out) {
  std::string t = Trim(text);
  if (!StripPlus(t) || t.empty()) return false;
  int value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return false;
  out = value;
  return true;
}

bool ParseFloat(std::string_view text, float& out) {
  std::string t = Trim(text);
  if (!StripPlus(t) || t.empty()) return false;
  // A decimal comma is accepted in place of the point (texts written on a comma locale).
  const auto commas = std::count(t.begin(), t.end(), ',');
  const auto points = std::count(t.begin(), t.end(), '.');
  if (commas + points > 1) return false;
  std::replace(t.begin(), t.end(), ',', '.');
  float value = 0;
#if defined(__EMSCRIPTEN__)
  // The browser build's standard library has no floating-point from_chars; its C library reads
  // numbers in the C locale always. Hexadecimal is refused, as from_chars refuses it.
  if (t.find_first_of("xX") != std::string::npos) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtof(t.c_str(), &end);
  if (errno == ERANGE || end != t.c_str() + t.size()) return false;
#else
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return false;
#endif
  out = value;
  return true;
}

}  // namespace platform
