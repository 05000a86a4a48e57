#pragma once
// A caption that fades from white to clear and back, over `effectTime` each way, while active.
#include "platform/object/behaviour.h"

namespace games::boarddrift {

class FadeText : public platform::Behaviour {
 public:
  float effectTime = 0.8f;

 protected:
  void OnEnable() override;

 private:
  platform::Routine Pulse();
};

}  // namespace games::boarddrift
