#pragma once
// A tween of one value read and written through a getter and a setter: float, Vec2, Vec3, Color,
// or Quat (which turns the shortest way).
#include <functional>
#include <utility>

#include "platform/math/color.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/tween/tween_node.h"

namespace platform {
namespace tween_values {

// Unclamped blends, so the overshooting curves (back, elastic) swing past the end.
inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Blend(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 Blend(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Blend(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline Quat Blend(Quat a, Quat b, float t) { return Quat::Slerp(a, b, t); }

// The end of a relative tween: the start moved by `by` (a rotation: turned by `by`).
inline float Offset(float start, float by) { return start + by; }
inline Vec2 Offset(Vec2 start, Vec2 by) { return start + by; }
inline Vec3 Offset(Vec3 start, Vec3 by) { return start + by; }
inline Color Offset(Color s, Color by) { return {s.r + by.r, s.g + by.g, s.b + by.b, s.a + by.a}; }
inline Quat Offset(Quat start, Quat by) { return start * by; }

}  // namespace tween_values

template <class V>
class ValueTweener final : public TweenNode {
 public:
  // `get` is read once, when the tween starts (after its delay); `set` runs at every step.
  ValueTweener(std::function<V()> get, std::function<void(V)> set, V end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

 private:
  void Begin() override {
    const V current = get_();
    const V given = relative ? tween_values::Offset(current, end_) : end_;
    start_ = from ? given : current;
    finish_ = from ? current : given;
  }
  void Render(float u) override { set_(tween_values::Blend(start_, finish_, Eased(u))); }

  std::function<V()> get_;
  std::function<void(V)> set_;
  V end_;
  V start_{};
  V finish_{};
};

}  // namespace platform
