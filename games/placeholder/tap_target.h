#pragma once
// The placeholder play: a big target that drifts around the play area and scores a point per tap
// while the attempt runs. A timer ends the attempt (the Finish button ends it early): the win
// screen when the score reached the needed score, else the lose screen.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::placeholder {

class TapTarget : public platform::Behaviour {
 public:
  // Layout values.
  platform::Ref<platform::Button> target;
  platform::Ref<platform::Text> timerText;
  float attemptSeconds = 20;

  // Bound to StartEvent: the attempt's clock starts.
  void BeginAttempt();
  // Bound to the target: one point while playing.
  void Hit();
  // Ends the attempt on its result screen (the timer, or the Finish button).
  void FinishAttempt();

 protected:
  void Start() override;
  void Update() override;

 private:
  float secondsLeft_ = 0;
  bool running_ = false;
  float pop_ = 0;         // seconds left of the tap's pop
  platform::Vec2 drift_;  // phase of the drifting path, chosen per scene
};

}  // namespace games::placeholder
