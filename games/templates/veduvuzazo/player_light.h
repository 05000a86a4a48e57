#pragma once
// PlayerLight: a light on the ball that does not turn with it.
#include "platform/math/quat.h"
#include "platform/object/behaviour.h"

namespace games::veduvuzazo {

class PlayerLight : public platform::Behaviour {
 protected:
  void Update() override { transform().SetRotation(platform::Quat::Identity()); }
};

}  // namespace games::veduvuzazo
