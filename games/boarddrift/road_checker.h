#pragma once
// The marker at the open end of the road. It tests whether an area, given by two corners in a
// piece's own coordinates (x negated for a mirrored piece), placed at the marker, is taken by
// road already built or seen by the camera.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace games::boarddrift {

class RoadChecker : public platform::Behaviour {
 public:
  // True when a collider tagged "Road" that does not belong to `exclude` overlaps the area.
  bool CheckRoad(platform::Vec2 check1, platform::Vec2 check2, bool mirror,
                 const platform::GameObject* exclude) const;
  // True while the area overlaps the camera's view box.
  bool CheckCamera(platform::Vec2 check1, platform::Vec2 check2, bool mirror) const;
  // True while the box between two world points overlaps the camera's view box.
  static bool CameraSees(platform::Vec2 worldA, platform::Vec2 worldB);

  // The two corners as world points at the marker.
  void Place(platform::Vec2& check1, platform::Vec2& check2, bool mirror) const;
};

}  // namespace games::boarddrift
