#pragma once
// Obstacle: segments of the four colours (its direct children tagged "Color0".."Color3") that
// turn about the obstacle's centre and may travel along a path: round all its waypoints, or from
// waypoint 0 to 1 and back to 0 at once.
#include <memory>

#include "games/templates/daruzivozoz/game_data.h"
#include "games/templates/daruzivozoz/patrol_path.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::daruzivozoz {

class Obstacle : public platform::Behaviour {
 public:
  // Layout values.
  std::shared_ptr<const GameDataSO> _data;
  bool _randomClockwise = false;  // the turning direction is drawn at start
  bool usePath = false;
  bool pingpong = true;      // true: round every waypoint; false: 0 to 1, then back to 0 at once
  float _rotateSpeed = 120;  // degrees per second about z; negative turns the other way
  float moveSpeed = 0.5f;    // units per second along the path
  platform::Ref<PatrolPath> _path;
  float _waypointTolerance = 0.1f;

  int currentWaypointIndex() const { return _currentWaypointIndex; }

 protected:
  void Start() override { SetColor(); }
  void Update() override;

 private:
  void SetColor();
  void PathBehaviour();
  void Movebehaviour(platform::Vec3 target);
  bool AtWaypoint(platform::Vec3 waypoint, float tolerance) const;

  int _currentWaypointIndex = 0;
};

}  // namespace games::daruzivozoz
