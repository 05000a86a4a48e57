#pragma once
// The Ball Jump ball: kicked up by each counted tap, it bounces off a wall segment of its own
// colour (one point, a new colour from the other wall) and ends the game on any other colour
// or on an obstacle.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics2d/rigidbody2d.h"

namespace games::balljump {

class BallJumpGame;

class BallJump_Ball : public platform::Behaviour {
 public:
  // Layout values.
  platform::Ref<platform::Rigidbody2D> rb;
  platform::Ref<BallJumpGame> MainScript;

  // One kick: the velocity becomes (xVelocity, 0), then an upward impulse of kKickImpulse.
  void AddForce();

  // The signed sideways speed, units per second (positive: towards the right wall).
  float xVelocity() const { return xVelocity_; }
  // Whether this ball has ended the game.
  bool gameLosed() const { return gameLosed_; }

  static constexpr float kKickImpulse = 7;
  // Sideways push off a wall after a bounce, so the ball leaves the contact at once.
  static constexpr float kBounceImpulse = 0.2f;
  // Tag of the objects that end the game on any touch.
  static constexpr const char* kObstacleTag = "Obstacle";

 protected:
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;

 private:
  // A matching segment: turn round, score, maybe rebuild or recolour, take a new colour.
  void Bounce(const platform::Collision2D& collision, float normalX);

  float xVelocity_ = 3;
  bool gameLosed_ = false;
};

}  // namespace games::balljump
