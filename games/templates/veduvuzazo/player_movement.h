#pragma once
// PlayerMovement: each tap sets the ball's speed to a fixed forward and upward speed; between
// taps gravity alone moves it. The first tap starts the game.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/util/event.h"

namespace games::veduvuzazo {

class PlayerMovement : public platform::Behaviour {
 public:
  static platform::Event<> OnFirstJump;

  // Layout values (units per second).
  float _jumpForce = 6;
  float _forwardForce = 2.5f;

  void Jump();
  // After a revive: the ball hangs still (kinematic) until the next tap.
  void Revive();

 protected:
  void Awake() override { _rb = GetComponent<platform::Rigidbody2D>(); }

 private:
  platform::Ref<platform::Rigidbody2D> _rb;
  bool _isFirstJump = true;
};

}  // namespace games::veduvuzazo
