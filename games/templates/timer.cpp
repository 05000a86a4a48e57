/*
 * Runs the countdown as a coroutine that reports the time left, takes off the frame's game time
 * and waits a frame, so the first report shows the full duration.
 */
#include "games/templates/timer.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::templates {

void Timer::PlayTimer(TextCallback text, AmountCallback amount, std::function<void()> onTimerEnd) {
  _timerRoutine =
      StartCoroutine(CalculateTimer(std::move(text), std::move(amount), std::move(onTimerEnd)));
}

void Timer::StopTimer() { StopCoroutine(_timerRoutine); }

Routine Timer::CalculateTimer(TextCallback text, AmountCallback amount,
                              std::function<void()> onTimerEnd) {
  _remainingTime = _duration;
  for (;;) {
    // Tested before reporting, so a duration of 0 ends at once without any text. With 2.5 of 3
    // seconds left, the callbacks get "3" and about 0.83.
    if (_remainingTime <= 0) {
      if (onTimerEnd) onTimerEnd();
      co_return;
    }
    if (text) text(std::to_string(int(std::ceil(_remainingTime))));
    if (amount) amount(mathf::Clamp01(_duration > 0 ? _remainingTime / _duration : 0));
    _remainingTime -= Time::deltaTime();
    co_await NextFrame();
  }
}

}  // namespace games::templates
