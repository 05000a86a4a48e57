/*
 * Makes tweens, steps them once per frame and ends them by target. The named methods wrap a
 * component in a getter and a setter and pass these to To, which builds the node and hands it to
 * Adopt; Adopt puts it in roots_, the list that stepping, killing and counting all walk. Finishing
 * a tween only marks its node. Entries leave roots_ at the end of Animate and nowhere else, so the
 * index loops here stay valid while callbacks add or kill tweens.
 */
#include "platform/tween/tween_runner.h"

#include <algorithm>
#include <cassert>

#include "platform/object/game_object.h"

namespace platform {
namespace {

float AxisOf(Vec3 v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

// `v` is a copy and the conditional picks one of its fields as the target of the assignment: {1,
// 2, 3} with Axis::Y and 9 returns {1, 9, 3}.
Vec3 WithAxis(Vec3 v, Axis axis, float value) {
  (axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z) = value;
  return v;
}

}  // namespace

void TweenRunner::Animate(float scaledDt, float realDt) {
  const auto frame = Engine::Current().time().frameCount;
  // Tweens made by callbacks during this pass start in the next frame.
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenNode& tween = *roots_[i];  // the node stays put even if roots_ grows meanwhile
    // A nested tween is driven by its sequence; stepping it here as well would move it twice.
    if (tween.finished() || tween.nested() || tween.paused) continue;
    if (!tween.target.alive()) {
      tween.Kill(false);
      continue;
    }
    // A step of 0 still runs Goto, so a tween without delay reads its start value and shows it in
    // the frame it was made in, and one of zero duration completes there.
    const float dt = tween.bornFrame == frame ? 0 : tween.unscaled ? realDt : scaledDt;
    tween.Advance(dt);
  }
  // Also drops tweens that were killed or put into a sequence since the last pass.
  std::erase_if(roots_, [](const auto& t) { return t->finished() || t->nested(); });
}

Tween TweenRunner::Adopt(std::shared_ptr<TweenNode> node, float duration) {
  assert(duration >= 0 && "a tween cannot last less than nothing");
  // Without asserts a negative duration becomes 0, which TweenNode treats as an instant tween.
  node->duration = std::max(duration, 0.0f);
  node->bornFrame = Engine::Current().time().frameCount;
  roots_.push_back(node);
  return Tween(node);
}

// The lambdas keep a bare pointer. This relies on `transform` also being passed as the tween's
// target: Goto checks that it is alive before the getter or setter can run.
Tween TweenRunner::MoveTo(Transform& transform, Vec3 position, float duration) {
  Transform* t = &transform;
  return To(
      transform, [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, position,
      duration);
}

Tween TweenRunner::MoveTo(Transform& transform, Axis axis, float value, float duration) {
  Transform* t = &transform;
  // The setter reads the position afresh at each step and replaces one axis, so an X tween and a Y
  // tween can run on the same transform together.
  return To(
      transform, [t, axis] { return AxisOf(t->position(), axis); },
      [t, axis](float v) { t->SetPosition(WithAxis(t->position(), axis, v)); }, value, duration);
}

Tween TweenRunner::LocalMoveTo(Transform& transform, Vec3 position, float duration) {
  Transform* t = &transform;
  return To(
      transform, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); },
      position, duration);
}

Tween TweenRunner::LocalMoveTo(Transform& transform, Axis axis, float value, float duration) {
  Transform* t = &transform;
  return To(
      transform, [t, axis] { return AxisOf(t->localPosition(), axis); },
      [t, axis](float v) { t->SetLocalPosition(WithAxis(t->localPosition(), axis, v)); }, value,
      duration);
}

Tween TweenRunner::AnchorTo(RectTransform& rect, Vec2 position, float duration) {
  RectTransform* r = &rect;
  return To(
      rect, [r] { return r->anchoredPosition; }, [r](Vec2 p) { r->anchoredPosition = p; }, position,
      duration);
}

Tween TweenRunner::AnchorTo(RectTransform& rect, Axis axis, float value, float duration) {
  assert(axis != Axis::Z && "an anchored position has only X and Y");
  RectTransform* r = &rect;
  // The axis helpers work on Vec3; xy() cuts the result back, so a value written to Z would be
  // lost.
  return To(
      rect, [r, axis] { return AxisOf(r->anchoredPosition, axis); },
      [r, axis](float v) { r->anchoredPosition = WithAxis(r->anchoredPosition, axis, v).xy(); },
      value, duration);
}

Tween TweenRunner::ScaleTo(Transform& transform, Vec3 scale, float duration) {
  Transform* t = &transform;
  return To(
      transform, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, scale,
      duration);
}

Tween TweenRunner::ScaleTo(Transform& transform, float scale, float duration) {
  return ScaleTo(transform, Vec3{scale, scale, scale}, duration);
}

Tween TweenRunner::RotateTo(Transform& transform, Vec3 degrees, float duration, RotateMode mode) {
  Transform* t = &transform;
  // Euler angles are blended as plain numbers: from 0 to 270, the eased halfway point is 135.
  if (mode == RotateMode::FullTurn) {
    return To(
        transform, [t] { return t->eulerAngles(); }, [t](Vec3 e) { t->SetEulerAngles(e); }, degrees,
        duration);
  }
  // A quaternion holds an orientation and no count of turns, so from 0 to 270 this goes 90 degrees
  // backwards, and to 360 it does not turn at all.
  return To(
      transform, [t] { return t->rotation(); }, [t](Quat q) { t->SetRotation(q); },
      Quat::Euler(degrees), duration);
}

Tween TweenRunner::LocalRotateTo(Transform& transform, Vec3 degrees, float duration,
                                 RotateMode mode) {
  Transform* t = &transform;
  if (mode == RotateMode::FullTurn) {
    return To(
        transform, [t] { return t->localEulerAngles(); },
        [t](Vec3 e) { t->SetLocalEulerAngles(e); }, degrees, duration);
  }
  return To(
      transform, [t] { return t->localRotation(); }, [t](Quat q) { t->SetLocalRotation(q); },
      Quat::Euler(degrees), duration);
}

Tween TweenRunner::RotateBy(Transform& transform, Vec3 degrees, float duration) {
  // Adopt only stores the node, so the flag is set before Begin reads it. Begin then adds the
  // offset to the start angles: from 30 by 360 ends at 390.
  return LocalRotateTo(transform, degrees, duration, RotateMode::FullTurn).SetRelative();
}

Sequence TweenRunner::NewSequence(TweenTarget target) {
  auto node = std::make_shared<SequenceNode>();
  node->target = std::move(target);
  Adopt(node, 0);
  return Sequence(node);
}

template <class Match>
int TweenRunner::KillWhere(Match match, bool complete) {
  int killed = 0;
  // Tweens that completion callbacks make meanwhile are not hit.
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenNode& tween = *roots_[i];
    // Finished tweens stay in roots_ until the next Animate, so without this test a second Kill in
    // the same frame would count them again.
    if (tween.finished() || tween.nested() || !match(tween.target)) continue;
    tween.Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenRunner::Kill(const Component& target, bool complete) {
  // Is also requires a live target, so a new component at the address of a destroyed one does not
  // match the old one's tweens.
  return KillWhere([&](const TweenTarget& t) { return t.Is(target); }, complete);
}

int TweenRunner::Kill(const GameObject& object, bool complete) {
  // Matches tweens made on the object or on its components, but not those of its child objects.
  return KillWhere([&](const TweenTarget& t) { return t.BelongsTo(object); }, complete);
}

int TweenRunner::activeCount() const {
  return int(std::count_if(roots_.begin(), roots_.end(),
                           [](const auto& t) { return !t->finished() && !t->nested(); }));
}

}  // namespace platform
