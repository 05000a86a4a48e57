#pragma once
// Turns its object upright in the world when it starts (pictures that must not turn with the
// road piece they sit on).
#include "platform/object/behaviour.h"

namespace games::boarddrift {

class FaceUp : public platform::Behaviour {
 protected:
  void Start() override;
};

}  // namespace games::boarddrift
