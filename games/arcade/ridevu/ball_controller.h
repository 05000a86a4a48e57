#pragma once
// RidEvu's ball: the first tap starts the run along +x, every later tap turns it between +x and
// +z. A ray straight down finds the path; when it finds nothing the ball falls, is gone a
// second later and the attempt ends. Diamonds it meets score a point each.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/template.h"

namespace games::ridevu {

class BallController : public platform::Behaviour {
 public:
  // Share of the screen height, from the bottom, where taps count (the top fifth is the
  // session's).
  static constexpr float kTapAreaTop = 0.8f;
  // Length of the ray that looks for the path, from the ball's centre.
  static constexpr float kGroundRay = 1;
  // How long a picked diamond's effect lives, and the ball after it fell off.
  static constexpr float kParticleSeconds = 1, kFallenSeconds = 1;
  static constexpr const char* kDiamondTag = "Diamond";
  static constexpr const char* kBallTag = "Ball";

  // Layout values.
  platform::Template particle;  // pick-up effect
  float speed = 4.5f;           // units per second along the path
  float fallSpeed = 12;         // units per second once off the path

  bool started() const { return started_; }
  bool fellOff() const { return gameOver_; }
  platform::Vec3 moveSpeed() const { return MoveSpeed; }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider3D& other) override;

 private:
  static bool Tapped();
  void SwitchDirections();
  void FallOff();

  platform::Vec3 MoveSpeed;
  bool started_ = false;
  bool gameOver_ = false;
  bool destroyQueued_ = false;
};

}  // namespace games::ridevu
