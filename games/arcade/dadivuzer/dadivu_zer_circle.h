#pragma once
// The wheel of one level, carried by each wheel template: how many knives the player gets for
// it and its body. It turns clockwise at a constant speed on every physics step, the same on
// every level.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics2d/rigidbody2d.h"

namespace games::dadivuzer {

class DadivuZer_Circle : public platform::Behaviour {
 public:
  // Degrees per second about the axis facing the viewer (negative: clockwise).
  static constexpr float kTurnSpeed = -150;

  // Knives the player gets for this wheel, 0 to 10 (the icon row has ten icons).
  int AmmoCount = 0;
  // The wheel's own body: kinematic, so it moves only when code moves it, until it bursts.
  platform::Ref<platform::Rigidbody2D> CircleRB;

 protected:
  void FixedUpdate() override;
};

}  // namespace games::dadivuzer
