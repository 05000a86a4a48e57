#pragma once
// The Hop Dunk ball: waits for the first tap, then rolls on to the right under gravity and jumps
// on each tap. It must pass through each hoop, entering by one side of the rim and leaving by
// the other; inside a hoop it stops moving on and ignores taps. Touching an obstacle ends the
// attempt.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/particle_system.h"

namespace games::hopdunk {

class HopDunk;

class Ball_HopDunk : public platform::Behaviour {
 public:
  // Share of the screen height, from the bottom, where taps count.
  static constexpr float kTapAreaTop = 0.8f;
  // Gravity scale from the first jump on, the jump's impulse and the speed to the right.
  static constexpr float kPlayGravity = 2;
  static constexpr float kJumpImpulse = 6;
  static constexpr float kSpeed = 2;
  // The camera stays this far ahead of the ball, at height 0.
  static constexpr float kCameraLead = 0.9f;
  // Tags read, and the names of the rim triggers.
  static constexpr const char* kCircleTag = "Circle";
  static constexpr const char* kObstacleTag = "Obstacle";
  static constexpr const char* kTopTrigger = "TopTrigger";
  static constexpr const char* kBottomTrigger = "BottomTrigger";
  static constexpr const char* kTopTriggerFromBottom = "TopTriggerFromBottom";
  static constexpr const char* kBottomTriggerFromTop = "BottomTriggerFromTop";

  // Layout values.
  platform::Ref<platform::Rigidbody2D> rb;
  platform::Ref<platform::Transform> CameraTr;
  platform::Ref<HopDunk> GameScript;
  platform::Ref<platform::ParticleSystem> DeathPS;

  // x of the hoop last entered; -1 at start.
  float PassedCircleX = -1;

  // One jump: the velocity is cleared, then the jump impulse is applied.
  void Jump();

  bool gameStarted() const { return GameStarted; }
  bool inCircle() const { return inCircle_; }
  const std::string& prevTrigger() const { return prevTrigger_; }
  bool dead() const { return dead_; }

 protected:
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

 private:
  bool TapPressed() const;
  // Whether the hoop of `hoopPart` is entered by this contact.
  bool EntersHoop(platform::GameObject& hoopPart) const;
  void EnterHoop(platform::GameObject& hoopPart);
  void Die();

  bool GameStarted = false;  // the ball's own start flag, set by the first jump
  bool inCircle_ = false;
  std::string prevTrigger_;  // the rim trigger the current hoop was entered by
  bool dead_ = false;        // an obstacle was touched; the attempt is over
};

}  // namespace games::hopdunk
