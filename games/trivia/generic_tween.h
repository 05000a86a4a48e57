#pragma once
// A one-shot tween set up in the layout: on the object's first frame it scales, moves or turns
// the object to `to` on all three axes, after `delay`, over `duration`, along `easeType`.
#include "platform/object/behaviour.h"
#include "platform/tween/easing.h"
#include "platform/util/event.h"

namespace games::trivia {

enum class TweenType { Scale = 0, Move = 1, Rotate = 2 };

class GenericTween : public platform::Behaviour {
 public:
  // Layout values.
  float delay = 0;     // seconds before the tween starts
  float duration = 1;  // seconds
  platform::Ease easeType = platform::Ease::Linear;
  TweenType tweenType = TweenType::Scale;
  float from = 0;                    // starting scale, used only when above 0
  float to = 1;                      // scale, world position or degrees, the same on every axis
  int loopCount = 1;                 // plays, as the tweens count them (-1 endless)
  platform::Event<> PreTweenEvent;   // when the object is created, before anything is set up
  platform::Event<> PostTweenEvent;  // when the tween completes

  // Cancels every tween of the object, completing them (so PostTweenEvent is raised).
  void StopTween();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace games::trivia
