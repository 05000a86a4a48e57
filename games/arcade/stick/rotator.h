#pragma once
// The hinge at the right edge of the platform under the player: it turns the stick flat to the
// right, or on over to hang down when the walk fails.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::stick {

class PlayerController;

class Rotator : public platform::Behaviour {
 public:
  // Seconds of a turn.
  static constexpr float kTurnSeconds = 0.3f;

  // Layout values: the player, and the starting platform template's width.
  platform::Ref<PlayerController> player;
  float standWidth = 0;

  bool isRotating = false;

  // To the right edge of the starting platform: x = half its width - the view's half width.
  void Reset();
  // Lays the stick flat to the right (-90 degrees), then the player walks.
  void Rotate();
  // Turns the stick on to -180 degrees.
  void Fall();

 protected:
  void Start() override { Reset(); }
};

}  // namespace games::stick
