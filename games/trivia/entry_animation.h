#pragma once
// Plays an object in each time it is shown: it grows from `fromScale` to full size after
// `delay`, over `duration`, along `ease`, then raises Entered. The question card and the answers
// carry one, so every new question comes in with a small pop.
#include "platform/object/behaviour.h"
#include "platform/tween/easing.h"
#include "platform/util/event.h"

namespace games::trivia {

class EntryAnimation : public platform::Behaviour {
 public:
  // Layout values.
  float fromScale = 0.6f;
  float delay = 0;
  float duration = 0.3f;  // seconds
  platform::Ease ease = platform::Ease::OutBack;
  // Raised when the object has come in.
  platform::Event<> Entered;

 protected:
  void OnEnable() override;
};

}  // namespace games::trivia
