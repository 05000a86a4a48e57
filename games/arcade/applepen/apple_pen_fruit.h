#pragma once
// A fruit: sweeps from one end of its line to the other and back, faster with every hit the
// spawner counts. A pen that meets it sticks in it; the fruit then scores, takes its "dead"
// picture, falls away spinning and asks the spawner for the next fruit.
#include "platform/object/behaviour.h"

namespace games::applepen {

class ApplePen_Fruit : public platform::Behaviour {
 public:
  // Spin of a hit fruit, degrees per second.
  static constexpr float kRevSpeed = 450;
  // Scale of a hit fruit.
  static constexpr float kDeadScale = 0.38f;
  // Tag of the pens.
  static constexpr const char* kPenTag = "pen";

  // Layout values: the two ends of the sweep, world x.
  float leftPosition = -2, rightPosition = 2;
  // True until a pen hits the fruit.
  bool alive = true;
  // True while sweeping from left to right (taken from the spawner at start).
  bool left = true;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;

 private:
  void Sweep(float dt);
  void Hit(platform::GameObject& pen);

  float t = 0;  // progress of the current sweep, 0..1 and beyond
};

}  // namespace games::applepen
