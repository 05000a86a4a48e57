#pragma once
// RimLines: a part of a hoop that glides up and down for ever (from _from to _to and back).
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace games::veduvuzazo {

class RimLines : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> _target;
  float _from = 1, _to = -1;  // local heights
  float _duration = 3;        // seconds one way

 protected:
  void Start() override;
};

}  // namespace games::veduvuzazo
