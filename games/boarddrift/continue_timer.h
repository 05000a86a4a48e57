#pragma once
// The second chance's countdown: after a 2 s wait the circle empties over `timerValue`
// seconds, the text showing the seconds left rounded up; when the time is used up the chance
// is gone and the run ends.
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace games::boarddrift {

class ContinueTimer : public platform::Behaviour {
 public:
  int timerValue = 3;  // seconds
  platform::Ref<platform::Image> timerCircle;
  platform::Ref<platform::Text> timerText;
  platform::Ref<platform::GameObject> continueButton;
  int timerInt = 0;
  float timerFloat = 0;

  static constexpr float kWaitSeconds = 2;

  void StartCountdown();
  // Stops the countdown; the continue button and the timer are hidden.
  void StopCountdown();

 protected:
  void Start() override;

 private:
  platform::Routine Countdown();
  platform::RoutineHandle countdownRoutine;
};

}  // namespace games::boarddrift
