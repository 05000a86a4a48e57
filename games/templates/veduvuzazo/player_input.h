#pragma once
// PlayerInput: a touch that begins in this frame, not over a widget, raises OnJump (the scene
// connects it to PlayerBehaviour::HandleOnJump). On desktops the mouse arrives as a touch.
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace games::veduvuzazo {

class PlayerInput : public platform::Behaviour {
 public:
  platform::Event<> OnJump;

 protected:
  void Update() override;
};

}  // namespace games::veduvuzazo
