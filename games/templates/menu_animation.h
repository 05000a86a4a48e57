#pragma once
// MenuAnimation: plays the show and hide tweens of a menu's elements and, on a hide, calls back
// once the slowest hide tween has had time to end (scaled game time).
#include <functional>
#include <vector>

#include "games/templates/tween_ui.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"

namespace games::templates {

class MenuAnimation : public platform::Behaviour {
 public:
  // Layout values: the animated elements, in order.
  std::vector<platform::Ref<TweenUI>> _objectToAnimate;
  // Per-game flag: the hide wait starts even on an inactive object, and a show stops a pending
  // hide (otherwise the wait starts only on an active object).
  bool hideAlways = false;

  // The show tween of every element.
  void PlayShowUI();
  // The hide tween of every element, then `onComplete` after the longest of them.
  void SetDisable(std::function<void()> onComplete);
  // Waits `duration` seconds of game time (at least to the next frame), then `onComplete`.
  platform::Routine DisableObjectRoutine(std::function<void()> onComplete, float duration);

  platform::RoutineHandle disableRoutine;  // the running hide wait (hideAlways)
};

}  // namespace games::templates
