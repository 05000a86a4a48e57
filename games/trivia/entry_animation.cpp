/*
 * Restarts a scale-in tween whenever the object is enabled.
 */
#include "games/trivia/entry_animation.h"

#include "platform/object/ref.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::trivia {

void EntryAnimation::OnEnable() {
  auto& tweens = Engine::Current().Get<TweenRunner>();
  // Ends a run still in progress, so that quick re-enabling does not leave two tweens driving one
  // scale.
  tweens.Kill(transform());
  transform().SetLocalScale({fromScale, fromScale, 1});
  tweens.ScaleTo(transform(), 1, duration)
      .SetDelay(delay)
      .SetEase(ease)
      .OnComplete([self = Ref<EntryAnimation>(this)] {
        if (self) self->Entered.Invoke();
      });
}

}  // namespace games::trivia
