#pragma once
// ScaleTween: a decoration that scales its object each time it becomes active, optionally from a
// set scale and back and forth for ever.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween.h"

namespace games::daruzivozoz {

class ScaleTween : public platform::Behaviour {
 public:
  // Layout values.
  float duration = 0.5f, delay = 0;  // seconds
  bool useFromPosition = false;
  platform::Vec3 from{1, 1, 1}, to{1, 1, 1};
  platform::Ease easeType = platform::Ease::OutQuad;
  bool pingpong = true;

  platform::Tween tweenObject;

 protected:
  void OnEnable() override;
};

}  // namespace games::daruzivozoz
