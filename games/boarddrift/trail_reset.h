#pragma once
// On each trail line of a pooled trail copy: the line is cleared whenever the copy is activated
// again, so a reused copy draws no marks of its last use.
#include "platform/object/behaviour.h"

namespace games::boarddrift {

class TrailReset : public platform::Behaviour {
 protected:
  void OnEnable() override;
};

}  // namespace games::boarddrift
