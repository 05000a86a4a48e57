/*
 * Starts the tweens of a menu's elements and times the end of a hide with a coroutine, whose
 * handle lets a later show cancel it when hideAlways is set.
 */
#include "games/templates/menu_animation.h"

#include <algorithm>

#include "platform/object/game_object.h"

using namespace platform;

namespace games::templates {

void MenuAnimation::PlayShowUI() {
  // Without this, a menu shown again during its hide wait would still get the old hide callback.
  if (hideAlways && disableRoutine) {
    StopCoroutine(disableRoutine);
    disableRoutine = {};
  }
  for (const auto& element : _objectToAnimate)
    if (element) element->HandleOnEnable();
}

void MenuAnimation::SetDisable(std::function<void()> onComplete) {
  float wait = 0;
  for (const auto& element : _objectToAnimate) {
    if (!element) continue;
    element->HandleOnDisable();
    // The tweens run together, so the longest counts, not the sum: 0.2 and 0.5 wait 0.5.
    wait = std::max(wait, element->GetTweenDuraionOnDisable());
  }
  if (hideAlways || gameObject().activeInHierarchy())
    disableRoutine = StartCoroutine(DisableObjectRoutine(std::move(onComplete), wait));
}

Routine MenuAnimation::DisableObjectRoutine(std::function<void()> onComplete, float duration) {
  // A wait of 0 still lets the frame end first, as a wait of seconds would.
  if (duration > 0)
    co_await WaitSeconds(duration);
  else
    co_await NextFrame();
  if (onComplete) onComplete();
}

}  // namespace games::templates
