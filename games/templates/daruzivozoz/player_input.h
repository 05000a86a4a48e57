#pragma once
// PlayerInput: a touch (or a mouse press) that begins in this frame and is not over a widget
// raises OnPlayerJump, which the scene connects to Player::Jump.
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace games::daruzivozoz {

class PlayerInput : public platform::Behaviour {
 public:
  platform::Event<> OnPlayerJump;

 protected:
  void Update() override;
};

}  // namespace games::daruzivozoz
