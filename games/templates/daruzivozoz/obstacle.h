#pragma once
// Obstacle: segments of the four colours (its direct children tagged "Color0".."Color3") that
// turn about the obstacle's centre and may travel along a path: round all its waypoints, or from
// waypoint 0 to 1 and back to 0 at once. Its body takes part in the physics world only while the
// ball could reach one of its segments within the coming step: far from the ball it only turns
// and travels, which costs the world nothing.
#include <memory>

#include "games/templates/daruzivozoz/game_data.h"
#include "games/templates/daruzivozoz/patrol_path.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics2d/rigidbody2d.h"

namespace games::daruzivozoz {

class Player;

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
  void Awake() override;
  void Start() override { SetColor(); }
  void FixedUpdate() override { SimulateNearBall(); }
  void Update() override;

 private:
  void SetColor();
  void PathBehaviour();
  void Movebehaviour(platform::Vec3 target);
  bool AtWaypoint(platform::Vec3 waypoint, float tolerance) const;
  // Right before each physics step: the body is simulated while the ball is within reach.
  void SimulateNearBall();
  // How far above or below its centre a segment may come (all round when it turns).
  float SegmentReach() const;

  int _currentWaypointIndex = 0;
  platform::Ref<Player> _player;
  platform::Ref<platform::Rigidbody2D> _body;
  float _segmentReach = -1;  // worked out at the first step, when every segment is in place
};

}  // namespace games::daruzivozoz
