#pragma once
// The start-up scene's one object: it loads the hub on its first frame.
#include "platform/object/behaviour.h"

namespace core {

class Init : public platform::Behaviour {
 public:
  static constexpr int kHubScene = 1;

 protected:
  void Start() override;
};

}  // namespace core
