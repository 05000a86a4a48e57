#pragma once
// The stick game's input: holding the screen grows the stick, letting go lays it down.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::stick {

class PlayerController;
class Rotator;
class StickController;

class OnClick : public platform::Behaviour {
 public:
  // Share of the screen height, from the bottom, where presses count (the top is left to the
  // session's strip and its pause button).
  static constexpr float kPressAreaTop = 0.8f;

  // Layout values.
  platform::Ref<StickController> stick;
  platform::Ref<Rotator> rotator;
  platform::Ref<PlayerController> player;

  bool isClicked = false;

  // Whether a press may start a stick now: play is on and no stick is turning, no walk under
  // way and the game not over.
  bool Ready() const;

 protected:
  void Update() override;
};

}  // namespace games::stick
