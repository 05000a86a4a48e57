#pragma once
// The stick: while the screen is held it grows upward from the hinge; on release the hinge
// lays it down.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::stick {

class Rotator;

class StickController : public platform::Behaviour {
 public:
  // Growth of the y scale per second while held.
  static constexpr float kGrowth = 0.2f;

  // Layout values.
  platform::Ref<Rotator> rotator;

  bool isScaling = false;
  platform::Vec3 originalPos;
  float length = 0;  // the stick collider's height at scale 1

  // Scale (1, 0, 1): no stick.
  void Reset();
  // Starts growing from nothing, upright.
  void ToScale();
  // Stops growing and lays the stick down.
  void StopScale();
  // The stick's reach from the hinge: collider height times y scale.
  float reach() const;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace games::stick
