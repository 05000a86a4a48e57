#pragma once
// On the trigger child of each RidEvu tile: when the ball has left it, the tile drops 0.2 s
// later and is gone (parked, for the spawner to lay again) 2 s after that, so the path behind
// the ball falls away.
#include "platform/object/behaviour.h"
#include "platform/routine/routine.h"

namespace games::ridevu {

class TriggerChecker : public platform::Behaviour {
 public:
  static constexpr float kDropDelay = 0.2f, kFallSeconds = 2;

 protected:
  // A tile laid again stands still until the ball leaves it again.
  void OnEnable() override;
  void OnTriggerExit(platform::Collider3D& other) override;

 private:
  platform::Routine FallDown();
  bool falling_ = false;
};

}  // namespace games::ridevu
