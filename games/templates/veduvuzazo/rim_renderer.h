#pragma once
// RimRenderer: the hoop's picture; a goal fades its sprites out as it grows.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace games::veduvuzazo {

class RimRenderer : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> _renderer;  // its children are sprites

  void GoalAnimation();
};

}  // namespace games::veduvuzazo
