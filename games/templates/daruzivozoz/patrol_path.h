#pragma once
// PatrolPath: the waypoints of a moving obstacle, its child objects in child order.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"

namespace games::daruzivozoz {

class PatrolPath : public platform::Behaviour {
 public:
  // Child i's world position.
  platform::Vec3 GetWaypoint(int i) const;
  // (i + 1) modulo the number of waypoints.
  int GetNextIndex(int i) const;
};

}  // namespace games::daruzivozoz
