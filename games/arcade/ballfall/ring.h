#pragma once
// A ring of the ball-fall shaft: its trigger (tagged "Circle") counts the ball passing through;
// once passed it closes, plays its "finish" animation and is gone a third of a second later.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"

namespace games::ballfall {

class ring : public platform::Behaviour {
 public:
  static constexpr const char* kTag = "Circle";
  static constexpr float kFinishSeconds = 0.33f;

  // Layout value: bool "finish" plays the closing animation.
  platform::Ref<platform::Animator> anim;

  // Called by the ball that passed: the trigger goes off and the ring goes away.
  void CloceCircle();
};

}  // namespace games::ballfall
