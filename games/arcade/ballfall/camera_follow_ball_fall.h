#pragma once
// The ball-fall camera: follows the ball down the shaft, smoothly, and never back up, so a jump
// does not move the view.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::ballfall {

class CameraFollowBallFall : public platform::Behaviour {
 public:
  // How far below the ball the camera aims, the share of the way it moves per second, and the
  // camera's fixed depth.
  static constexpr float kBelowBall = 1.3f, kCatchUpRate = 7, kDepth = -20;

  // Layout value: the ball.
  platform::Ref<platform::GameObject> PlayerTr;
  // The lowest aim so far.
  float LastPlayerY = 0;

 protected:
  void FixedUpdate() override;
};

}  // namespace games::ballfall
