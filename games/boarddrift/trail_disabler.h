#pragma once
// On a trail copy: every 0.5 s while active, the copy goes back to its pool once none of its
// trail lines shows anything any more (a faded trail is seen by no camera).
#include "platform/object/behaviour.h"

namespace games::boarddrift {

class TrailDisabler : public platform::Behaviour {
 public:
  float _checkDelay = 0.5f;

 protected:
  void OnEnable() override;

 private:
  void Check();
};

}  // namespace games::boarddrift
