#pragma once
// TweenRunner: the engine system that runs the tweens, in the tween phase of the frame (after
// LateUpdate). Get it with Engine::Current().Get<TweenRunner>().
//
// Every tween has a target (a component or object): once the target is destroyed the tween ends
// without touching it and without its completion, and Kill finds the tweens of a target. Tweens
// run on game time unless SetUnscaled; they stand still while the time scale is 0. A tween counts
// time from the game clock of the frame it is made in, like a routine's wait: made before the
// tween phase, it shows its start in that frame and moves from the next one.
#include <concepts>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/object/rect_transform.h"
#include "platform/object/transform.h"
#include "platform/scene/engine.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_target.h"
#include "platform/tween/value_tweener.h"

namespace platform {

enum class Axis { X, Y, Z };
// Shortest: the short way round. FullTurn: through every angle between the current Euler angles
// and the given ones, so 0 -> 720 spins twice.
enum class RotateMode { Shortest, FullTurn };

// Targets with a colour (images, sprites, labels) and with an alpha of their own (canvas groups).
template <class T>
concept HasColor = requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.SetColor(c);
};
template <class T>
concept HasAlpha = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};

class TweenRunner : public EngineSystem {
 public:
  // Steps every tween on its own: the game-time ones by `scaledDt`, the others by `realDt`.
  void Animate(float scaledDt, float realDt) override;

  // A value of `target` through a getter (read once, at the start) and a setter; V is float,
  // Vec2, Vec3, Color or Quat.
  template <class V, class Get, class Set>
  Tween To(TweenTarget target, Get get, Set set, V end, float duration);

  // World position, all of it or one axis; the local variants move relative to the parent.
  Tween MoveTo(Transform& transform, Vec3 position, float duration);
  Tween MoveTo(Transform& transform, Axis axis, float value, float duration);
  Tween LocalMoveTo(Transform& transform, Vec3 position, float duration);
  Tween LocalMoveTo(Transform& transform, Axis axis, float value, float duration);
  // Anchored position of a rectangle, all of it or one axis (X or Y).
  Tween AnchorTo(RectTransform& rect, Vec2 position, float duration);
  Tween AnchorTo(RectTransform& rect, Axis axis, float value, float duration);
  // Local scale; a float scales all three axes alike.
  Tween ScaleTo(Transform& transform, Vec3 scale, float duration);
  Tween ScaleTo(Transform& transform, float scale, float duration);
  // World or local rotation to Euler angles in degrees.
  Tween RotateTo(Transform& transform, Vec3 degrees, float duration,
                 RotateMode mode = RotateMode::Shortest);
  Tween LocalRotateTo(Transform& transform, Vec3 degrees, float duration,
                      RotateMode mode = RotateMode::Shortest);
  // Turns by `degrees` from the current local angles, full turns included.
  Tween RotateBy(Transform& transform, Vec3 degrees, float duration);
  // Colour of anything with color() / SetColor(Color).
  template <HasColor T>
  Tween ColorTo(T& target, Color color, float duration);
  // Alpha of anything with alpha() / SetAlpha(float), or else of its colour.
  template <class T>
  requires HasAlpha<T> || HasColor<T> Tween FadeTo(T& target, float alpha, float duration);

  // An empty sequence, playing from this frame; fill it in the same frame. Give it a target so
  // that it ends with that object (its parts have their own).
  Sequence NewSequence(TweenTarget target = {});

  // Kills the tweens of a component, or of an object and all its components, completing them
  // when asked. Only tweens on their own: the parts of a sequence go with their sequence.
  // Returns how many were killed.
  int Kill(const Component& target, bool complete = false);
  int Kill(const GameObject& object, bool complete = false);
  // Tweens on their own still to run (playing or paused).
  int activeCount() const;

 private:
  Tween Adopt(std::shared_ptr<TweenNode> node, float duration);
  template <class Match>
  int KillWhere(Match match, bool complete);

  std::vector<std::shared_ptr<TweenNode>> roots_;  // tweens on their own, in the order made
};

// --- templates -------------------------------------------------------------------------

template <class V, class Get, class Set>
Tween TweenRunner::To(TweenTarget target, Get get, Set set, V end, float duration) {
  auto node = std::make_shared<ValueTweener<V>>(std::move(get), std::move(set), end);
  node->target = std::move(target);
  return Adopt(std::move(node), duration);
}

template <HasColor T>
Tween TweenRunner::ColorTo(T& target, Color color, float duration) {
  T* t = &target;
  return To(
      target, [t] { return Color(t->color()); }, [t](Color c) { t->SetColor(c); }, color, duration);
}

template <class T>
requires HasAlpha<T> || HasColor<T> Tween TweenRunner::FadeTo(T& target, float alpha,
                                                              float duration) {
  T* t = &target;
  if constexpr (HasAlpha<T>) {
    return To(
        target, [t] { return float(t->alpha()); }, [t](float a) { t->SetAlpha(a); }, alpha,
        duration);
  } else {
    return To(
        target, [t] { return Color(t->color()).a; },
        [t](float a) { t->SetColor(Color(t->color()).WithAlpha(a)); }, alpha, duration);
  }
}

}  // namespace platform
