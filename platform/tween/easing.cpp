/*
 * Turns a progress value into an eased position between two numbers, with one stateless function
 * per curve and direction. Of picks a function by arithmetic on the Ease value, Evaluate runs it
 * over the span 0 to 1, and FromName and Name translate through a list indexed the same way. The
 * enum, kTable and kNames must therefore keep the same order. Most functions first turn `end` into
 * the distance from `start`, so below that line `end` no longer means the final value.
 */
#include "platform/tween/easing.h"

#include <cmath>
#include <string>

#include "platform/math/mathf.h"
#include "platform/util/log.h"

namespace platform::Easing {
namespace {

using mathf::Pi;

// Rows by curve, columns by direction (in, out, in-out), in the order of the Ease values.
constexpr Function kTable[][3] = {
    {EaseInSine, EaseOutSine, EaseInOutSine},
    {EaseInQuad, EaseOutQuad, EaseInOutQuad},
    {EaseInCubic, EaseOutCubic, EaseInOutCubic},
    {EaseInQuart, EaseOutQuart, EaseInOutQuart},
    {EaseInQuint, EaseOutQuint, EaseInOutQuint},
    {EaseInExpo, EaseOutExpo, EaseInOutExpo},
    {EaseInCirc, EaseOutCirc, EaseInOutCirc},
    {EaseInBack, EaseOutBack, EaseInOutBack},
    {EaseInElastic, EaseOutElastic, EaseInOutElastic},
    {EaseInBounce, EaseOutBounce, EaseInOutBounce},
};
// Linear has no row, hence the extra 1: ten rows give 31, and InOutBounce is 30. The check catches
// a missing row but not two rows swapped.
constexpr int kEaseCount = 1 + 3 * int(std::size(kTable));
static_assert(kEaseCount == int(Ease::InOutBounce) + 1, "one table row per curve");

// Indexed by the Ease value. The check below compares only the count, so a name in the wrong place
// would still compile.
constexpr std::string_view kNames[] = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};
static_assert(std::size(kNames) == kEaseCount, "one name per curve");

// The elastic curves' period (0.3, and 0.45 for in-out) and their phase shift of a quarter period.
constexpr float kElasticPeriod = 0.3f;
// The in-out curve runs on doubled time, with a period of 0.45 and so a shift of 0.1125.
constexpr float kElasticInOutPeriod = 0.3f * 1.5f;

}  // namespace

// Linear is 0 and sits outside the table, so the rest shift down by one: InOutQuad is 6, which
// gives i = 5, row 1, column 2. The index is not checked, so `ease` must be a declared value.
Function Of(Ease ease) {
  if (ease == Ease::Linear) return Linear;
  const int i = int(ease) - 1;
  return kTable[i / 3][i % 3];
}

// The result can leave 0..1 on the back and elastic curves even when `t` is inside it.
float Evaluate(Ease ease, float t) { return Of(ease)(0, 1, t); }

// The match is exact, including case, so "linear" or an empty name falls through to the warning.
Ease FromName(std::string_view name, Ease fallback) {
  for (int i = 0; i < kEaseCount; ++i)
    if (kNames[i] == name) return Ease(i);
  log::Warning("Unknown easing curve \"" + std::string(name) + "\", using " +
               std::string(Name(fallback)));
  return fallback;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view Name(Ease ease) { return kNames[int(ease)]; }

// The bodies follow Penner's equations term for term (d = end - start, products left to right),
// so results agree with the games' expectations to the last bit.

float Linear(float start, float end, float value) { return (end - start) * value + start; }

// At 0 the cosine is 1 and the two `end` terms cancel, leaving `start`.
float EaseInSine(float start, float end, float value) {
  end -= start;
  return -end * std::cos(value * (Pi * 0.5f)) + end + start;
}

float EaseOutSine(float start, float end, float value) {
  end -= start;
  return end * std::sin(value * (Pi * 0.5f)) + start;
}

// The cosine falls from 1 to -1, so the bracket runs from 0 to -2 and the factor of minus a half
// turns that into 0 to 1.
float EaseInOutSine(float start, float end, float value) {
  end -= start;
  return -end * 0.5f * (std::cos(Pi * value) - 1) + start;
}

float EaseInQuad(float start, float end, float value) {
  end -= start;
  return end * value * value + start;
}

// value * (value - 2) runs from 0 to -1, hence the minus sign. Halfway it is -0.75, so 75% of the
// distance is covered.
float EaseOutQuad(float start, float end, float value) {
  end -= start;
  return -end * value * (value - 2) + start;
}

// Doubling the time gives each half a span of 1, and both halves meet at 50%. For 0.75 the value
// becomes 1.5, then 0.5 after the decrement, and the result is 87.5%.
float EaseInOutQuad(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value + start;
  value--;
  return -end * 0.5f * (value * (value - 2) - 1) + start;
}

float EaseInCubic(float start, float end, float value) {
  end -= start;
  return end * value * value * value + start;
}

// Time is shifted to -1..0, where the cube rises from -1 to 0, and adding 1 lifts it to 0..1.
// Halfway gives -0.125 + 1 = 0.875.
float EaseOutCubic(float start, float end, float value) {
  value--;
  end -= start;
  return end * (value * value * value + 1) + start;
}

float EaseInOutCubic(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value + start;
  // Shifts the second half to -1..0, so the bracket runs from 1 to 2 and the halving gives 0.5 to
  // 1.
  value -= 2;
  return end * 0.5f * (value * value * value + 2) + start;
}

float EaseInQuart(float start, float end, float value) {
  end -= start;
  return end * value * value * value * value + start;
}

// An even power loses the sign of the shifted time, so the curve is flipped with a minus instead
// of adding 1 as the cubic does.
float EaseOutQuart(float start, float end, float value) {
  value--;
  end -= start;
  return -end * (value * value * value * value - 1) + start;
}

float EaseInOutQuart(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value * value + start;
  value -= 2;
  return -end * 0.5f * (value * value * value * value - 2) + start;
}

float EaseInQuint(float start, float end, float value) {
  end -= start;
  return end * value * value * value * value * value + start;
}

float EaseOutQuint(float start, float end, float value) {
  value--;
  end -= start;
  return end * (value * value * value * value * value + 1) + start;
}

float EaseInOutQuint(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value * value * value + start;
  value -= 2;
  return end * 0.5f * (value * value * value * value * value + 2) + start;
}

// The exponential curves only approach their ends (2^-10), so the ends are pinned exactly.
float EaseInExpo(float start, float end, float value) {
  // Only this end needs pinning: at 1 the power is 2^0, which is already exact.
  if (value == 0) return start;
  end -= start;
  return end * std::pow(2.0f, 10 * (value - 1)) + start;
}

float EaseOutExpo(float start, float end, float value) {
  // Must come before the subtraction, while `end` is still the final value.
  if (value == 1) return end;
  end -= start;
  return end * (-std::pow(2.0f, -10 * value) + 1) + start;
}

float EaseInOutExpo(float start, float end, float value) {
  if (value == 0) return start;
  // Tested before the doubling, after which 1 would mean the midpoint.
  if (value == 1) return end;
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * std::pow(2.0f, 10 * (value - 1)) + start;
  value--;
  return end * 0.5f * (-std::pow(2.0f, -10 * value) + 2) + start;
}

// A quarter circle: 0.6 gives a root of 0.8, so 20% of the distance.
float EaseInCirc(float start, float end, float value) {
  end -= start;
  return -end * (std::sqrt(1 - value * value) - 1) + start;
}

float EaseOutCirc(float start, float end, float value) {
  value--;
  end -= start;
  return end * std::sqrt(1 - value * value) + start;
}

float EaseInOutCirc(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return -end * 0.5f * (std::sqrt(1 - value * value) - 1) + start;
  value -= 2;
  return end * 0.5f * (std::sqrt(1 - value * value) + 1) + start;
}

// The bracket is negative until value reaches s / (s + 1), about 0.63, so the curve first moves
// away from `end`.
float EaseInBack(float start, float end, float value) {
  end -= start;
  const float s = kBackOvershoot;
  return end * value * value * ((s + 1) * value - s) + start;
}

float EaseOutBack(float start, float end, float value) {
  const float s = kBackOvershoot;
  end -= start;
  value = value - 1;
  return end * (value * value * ((s + 1) * value + s) + 1) + start;
}

float EaseInOutBack(float start, float end, float value) {
  const float s = kBackOvershoot * 1.525f;  // keeps the 10% swing over half the time
  end -= start;
  value /= 0.5f;
  if (value < 1) return end * 0.5f * (value * value * ((s + 1) * value - s)) + start;
  value -= 2;
  return end * 0.5f * (value * value * ((s + 1) * value + s) + 2) + start;
}

// The quarter-period shift makes the sine -1 at the end, and the leading minus turns that into the
// full distance.
float EaseInElastic(float start, float end, float value) {
  end -= start;
  if (value == 0) return start;
  // `end` is already the distance here, so the final value is start + end.
  if (value == 1) return start + end;
  const float p = kElasticPeriod, s = p / 4;
  value -= 1;
  return -(end * std::pow(2.0f, 10 * value) * std::sin((value - s) * (2 * Pi) / p)) + start;
}

// The swing shrinks by the power of two. At 0.15 the sine peaks at 1 and the power is 2^-1.5, so
// the value is about 35% past the end.
float EaseOutElastic(float start, float end, float value) {
  end -= start;
  if (value == 0) return start;
  if (value == 1) return start + end;
  const float p = kElasticPeriod, s = p / 4;
  return end * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * Pi) / p) + end + start;
}

float EaseInOutElastic(float start, float end, float value) {
  end -= start;
  if (value == 0) return start;
  value /= 0.5f;
  // Time has been doubled by now, so the end is 2.
  if (value == 2) return start + end;
  const float p = kElasticInOutPeriod, s = p / 4;
  if (value < 1) {
    value -= 1;
    return -0.5f * (end * std::pow(2.0f, 10 * value) * std::sin((value - s) * (2 * Pi) / p)) +
           start;
  }
  value -= 1;
  return end * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * Pi) / p) * 0.5f + end +
         start;
}

// Four parabolas of equal steepness. Since 7.5625 is 2.75 squared, the first reaches the end at 1
// / 2.75. The later ones dip to 0.75, 0.9375 and 0.984375 and return to 1 at each join, so there
// is no jump between branches.
float EaseOutBounce(float start, float end, float value) {
  end -= start;
  if (value < 1 / 2.75f) return end * (7.5625f * value * value) + start;
  if (value < 2 / 2.75f) {
    value -= 1.5f / 2.75f;
    return end * (7.5625f * value * value + 0.75f) + start;
  }
  if (value < 2.5f / 2.75f) {
    value -= 2.25f / 2.75f;
    return end * (7.5625f * value * value + 0.9375f) + start;
  }
  value -= 2.625f / 2.75f;
  return end * (7.5625f * value * value + 0.984375f) + start;
}

// The out curve mirrored in time and in distance. It is called with a start of 0 because `end` is
// already the distance, and the real start is added once at the close.
float EaseInBounce(float start, float end, float value) {
  end -= start;
  return end - EaseOutBounce(0, end, 1 - value) + start;
}

// Each half plays a full bounce at half height. At exactly 0.5 the second branch starts from 0 and
// gives the midpoint.
float EaseInOutBounce(float start, float end, float value) {
  end -= start;
  if (value < 0.5f) return EaseInBounce(0, end, value * 2) * 0.5f + start;
  return EaseOutBounce(0, end, value * 2 - 1) * 0.5f + end * 0.5f + start;
}

}  // namespace platform::Easing
