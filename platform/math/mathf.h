#pragma once
// Scalar helpers the games use, in single precision.
#include <algorithm>
#include <cmath>

namespace platform::mathf {

constexpr float Pi = 3.14159265358979f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

constexpr float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Unclamped linear interpolation.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}
// Triangle wave of length `length`: rises 0..length, falls back, period 2 * length.
inline float PingPong(float t, float length) {
  float period = 2 * length;
  float m = std::fmod(t, period);
  if (m < 0) m += period;
  return m <= length ? m : period - m;
}
inline bool Approximately(float a, float b) {
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f);
}
// Difference b - a of two angles in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Critically damped approach of `current` to `target` in about `smoothTime` seconds over `dt`,
// keeping the running speed in `velocity` (the games' camera and steering smoothing).
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace platform::mathf
