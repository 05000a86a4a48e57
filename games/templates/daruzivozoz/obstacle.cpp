/*
 * Each frame Update turns the obstacle and, if it has a path with waypoints, moves it along. Each
 * physics step separately decides from the ball's height whether the body is simulated. Start
 * paints the segments, frees the path from the obstacle and draws the turning direction, all
 * before the movement relies on them.
 */
#include "games/templates/daruzivozoz/obstacle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/templates/daruzivozoz/player.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::daruzivozoz {
namespace {
// Beyond its segments' reach: the ball's radius and the farthest the physics world lets a body
// travel in one step (2 units), with room to spare.
constexpr float kBallReachPerStep = 3;
}  // namespace

void Obstacle::Awake() {
  _player = FindObjectOfType<Player>();
  _body = GetComponent<Rigidbody2D>();
}

void Obstacle::SimulateNearBall() {
  Rigidbody2D* body = _body.get();
  Player* player = _player.get();
  if (!body || !player) return;
  // Negative means not measured yet. It is worked out once and kept, so segments added or moved
  // later would not be counted.
  if (_segmentReach < 0) _segmentReach = SegmentReach();
  const float apart = std::fabs(player->GetPosition().y - transform().position().y);
  const bool near = apart <= _segmentReach + kBallReachPerStep;
  // The body is touched only when the answer changes, not at every step.
  if (body->simulated() != near) body->SetSimulated(near);
}

// Measures to the farthest box corner, half the box's diagonal from its centre, whatever way the
// box is turned. A 0.6 by 0.8 box at (1.5, 0) has a half diagonal of 0.5: the reach is 2 if the
// obstacle turns, as the box may come round to the top, but 0.5 if it does not.
float Obstacle::SegmentReach() const {
  const bool turns = _rotateSpeed != 0;
  float reach = 0;
  for (size_t c = 0; c < gameObject().childCount(); ++c) {
    const GameObject& child = gameObject().Child(c);
    const auto* box = child.GetComponent<BoxCollider2D>();
    if (!box) continue;
    const Vec3 at = child.transform().localPosition();
    const float corner = box->size().Length() / 2;
    reach = std::max(reach, (turns ? Vec2{at.x, at.y}.Length() : std::fabs(at.y)) + corner);
  }
  return reach;
}

// Only the look is set here. The ball compares tags, not colours, so a segment's tag and its paint
// have to agree.
void Obstacle::SetColor() {
  if (_data) {
    const auto colors = _data->_colors();
    for (size_t c = 0; c < gameObject().childCount(); ++c) {
      GameObject& child = gameObject().Child(c);
      for (int i = 0; i < 4; ++i)
        if (child.CompareTag("Color" + std::to_string(i)))
          if (auto* sprite = child.GetComponent<SpriteRenderer>())
            sprite->color = colors[size_t(i)];
    }
  }
  // The waypoints stay where they are while the obstacle moves.
  if (usePath && _path) _path->gameObject().SetParent(gameObject().parent(), true);
  // Only the sign changes: 120 stays 120 or becomes -120.
  if (_randomClockwise) _rotateSpeed *= Random::Range(-1.0f, 1.0f) < 0 ? -1.0f : 1.0f;
}

void Obstacle::Update() {
  transform().Rotate({0, 0, _rotateSpeed * Time::deltaTime()});
  if (usePath && _path && _path->gameObject().childCount() > 0) PathBehaviour();
}

void Obstacle::PathBehaviour() {
  if (pingpong) {
    // On arrival the target changes first, so the same frame already moves towards the next
    // waypoint.
    if (AtWaypoint(_path->GetWaypoint(_currentWaypointIndex), _waypointTolerance))
      _currentWaypointIndex = _path->GetNextIndex(_currentWaypointIndex);
    Movebehaviour(_path->GetWaypoint(_currentWaypointIndex));
    return;
  }
  if (_path->gameObject().childCount() < 2) return;
  // The jump back comes before the move, so the obstacle leaves waypoint 0 in the same frame.
  if (AtWaypoint(_path->GetWaypoint(1), 0.01f)) transform().SetPosition(_path->GetWaypoint(0));
  Movebehaviour(_path->GetWaypoint(1));
}

void Obstacle::Movebehaviour(Vec3 target) {
  const Vec3 at = transform().position();
  const Vec2 from{at.x, at.y}, to{target.x, target.y};
  const float distance = Vec2::Distance(from, to);
  const float step = moveSpeed * Time::deltaTime();
  // A target within one step is taken exactly, which prevents overshooting and also avoids
  // dividing by a distance of zero.
  const Vec2 next = distance <= step ? to : from + (to - from) / distance * step;
  transform().SetPosition({next.x, next.y, 0});
}

// Depth is left out, since Movebehaviour puts the obstacle at z 0 whatever the waypoint's z is.
bool Obstacle::AtWaypoint(Vec3 waypoint, float tolerance) const {
  const Vec3 at = transform().position();
  return Vec2::Distance({waypoint.x, waypoint.y}, {at.x, at.y}) < tolerance;
}

}  // namespace games::daruzivozoz
