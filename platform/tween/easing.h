#pragma once
// Penner's easing equations, as a table of functions by curve and direction.
//
// Every named function takes (start, end, value) with value normally in 0..1 and gives the eased
// value between start and end. Value is not clamped: the polynomial curves extrapolate outside
// 0..1 (the circular ones give NaN there), so games may call them directly, as their code did:
//   float y = Easing::EaseInOutQuad(x0, x1, t);
#include <cstdint>
#include <string_view>

namespace platform {

// A curve and its direction. Linear first, then (in, out, in-out) for each curve.
// clang-format off
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

namespace Easing {

// How far the back curves swing past their ends (about 10% of the distance).
constexpr float kBackOvershoot = 1.70158f;

using Function = float (*)(float start, float end, float value);

// The function of a curve.
Function Of(Ease ease);
// The eased fraction at `t` (0 gives 0 and 1 gives 1 on every curve, to float precision; `t` is
// not clamped).
float Evaluate(Ease ease, float t);
// Curve by name ("Linear", "InOutQuad", "OutBack"...). For names read from files or settings:
// an unknown name logs a warning and gives `fallback`.
Ease FromName(std::string_view name, Ease fallback = Ease::Linear);
// The name FromName reads.
std::string_view Name(Ease ease);

float Linear(float start, float end, float value);
float EaseInSine(float start, float end, float value);
float EaseOutSine(float start, float end, float value);
float EaseInOutSine(float start, float end, float value);
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);
float EaseInOutQuart(float start, float end, float value);
float EaseInQuint(float start, float end, float value);
float EaseOutQuint(float start, float end, float value);
float EaseInOutQuint(float start, float end, float value);
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float start, float end, float value);
float EaseInOutExpo(float start, float end, float value);
float EaseInCirc(float start, float end, float value);
float EaseOutCirc(float start, float end, float value);
float EaseInOutCirc(float start, float end, float value);
float EaseInBack(float start, float end, float value);
float EaseOutBack(float start, float end, float value);
float EaseInOutBack(float start, float end, float value);
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float start, float end, float value);
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float start, float end, float value);

}  // namespace Easing
}  // namespace platform
