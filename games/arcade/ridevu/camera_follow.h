#pragma once
// RidEvu's camera: keeps its distance to the ball, catching up by a share of the way each frame,
// until the ball has left the path.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::ridevu {

class CameraFollow : public platform::Behaviour {
 public:
  // Layout values.
  platform::Ref<platform::GameObject> ball;
  float lerpRate = 3;         // share of the way per second
  bool KeepYconstant = true;  // keep the camera's own height

  // Stops the camera; false when it starts.
  bool gameOver = false;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  platform::Vec3 offset;  // ball minus camera, taken at start
};

}  // namespace games::ridevu
