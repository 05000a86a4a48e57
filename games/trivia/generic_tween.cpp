/*
 * Turns the layout values into one tween: Awake raises PreTweenEvent and sets the starting scale,
 * then Start hands the tween to TweenRunner, whose completion raises PostTweenEvent.
 */
#include "games/trivia/generic_tween.h"

#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::trivia {

void GenericTween::Awake() {
  PreTweenEvent.Invoke();
  // Set before Start, so the object already has this scale while `delay` runs.
  if (from > 0) transform().SetLocalScale({from, from, from});
}

void GenericTween::Start() {
  auto& tweens = Engine::Current().Get<TweenRunner>();
  Tween tween;
  switch (tweenType) {
    case TweenType::Scale:
      tween = tweens.ScaleTo(transform(), to, duration);
      break;
    case TweenType::Move:
      tween = tweens.MoveTo(transform(), {to, to, to}, duration);
      break;
    case TweenType::Rotate:
      tween = tweens.RotateTo(transform(), {to, to, to}, duration);
      break;
    // An unknown type starts no tween, so no completion raises PostTweenEvent.
    default:
      return;
  }
  tween.SetDelay(delay).SetEase(easeType).SetLoops(loopCount).OnComplete(
      [self = Ref<GenericTween>(this)] {
        if (self) self->PostTweenEvent.Invoke();
      });
}

void GenericTween::StopTween() { Engine::Current().Get<TweenRunner>().Kill(gameObject(), true); }

}  // namespace games::trivia
