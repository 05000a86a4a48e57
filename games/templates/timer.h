#pragma once
// Timer: the revive menu's countdown on game time. Each frame it hands out the whole seconds
// left (rounded up, "3", "2", "1") and the share of time left (1 towards 0); in the first frame
// with no time left it calls the end action instead.
#include <functional>
#include <string>

#include "platform/object/behaviour.h"
#include "platform/routine/routine.h"

namespace games::templates {

class Timer : public platform::Behaviour {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using AmountCallback = std::function<void(float)>;

  // Layout value: seconds of the countdown.
  float _duration = 3;

  // Starts the countdown (from _duration).
  void PlayTimer(TextCallback text, AmountCallback amount, std::function<void()> onTimerEnd);
  // Stops the countdown where it is.
  void StopTimer();
  // The countdown itself.
  platform::Routine CalculateTimer(TextCallback text, AmountCallback amount,
                                   std::function<void()> onTimerEnd);

  float remainingTime() const { return _remainingTime; }

 private:
  float _remainingTime = 0;
  platform::RoutineHandle _timerRoutine;
};

}  // namespace games::templates
