#pragma once
// The stick game's player: walks to the stick's tip once it lies down, scores a point, and
// either lands on the next platform (the platforms shift and play goes on) or falls, which
// ends the game.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"

namespace games::stick {

class Rotator;
class StickController;
class StandSpawner;

class PlayerController : public platform::Behaviour {
 public:
  // Seconds of the walk, of the walk back and of the fall.
  static constexpr float kWalkSeconds = 1, kBackSeconds = 0.5f, kFallSeconds = 0.5f;

  // Layout values.
  platform::Ref<Rotator> rotator;
  platform::Ref<StickController> stick;
  platform::Ref<StandSpawner> standSpawner;
  float goOffset = 0.3f;  // from the hinge, where the player stands
  platform::Ref<platform::Animator> animator;

  platform::Vec3 originalPos;

  // Walks to the stick's tip, then scores and tests the landing.
  void Go();
  // Whether the player is walking, walking back or falling.
  bool moving() const { return moving_; }
  // Whether the walk failed (the game is over).
  bool fell() const { return fell_; }

 protected:
  void Start() override;

 private:
  // Strictly between the next platform's edges.
  bool OnNextStand() const;
  void Land();
  void Fall();
  bool moving_ = false, fell_ = false;
};

}  // namespace games::stick
