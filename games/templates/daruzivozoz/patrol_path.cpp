/*
 * Reads the waypoints from the child objects at each call, so a child that is moved, added or
 * removed changes the path at once.
 */
#include "games/templates/daruzivozoz/patrol_path.h"

#include "platform/object/game_object.h"

namespace games::daruzivozoz {

// The index must be below the child count; Obstacle checks the count before it asks.
platform::Vec3 PatrolPath::GetWaypoint(int i) const {
  return gameObject().Child(size_t(i)).transform().position();
}

// With 3 waypoints, 2 leads back to 0; with none the answer is 0, which avoids a modulo by zero.
int PatrolPath::GetNextIndex(int i) const {
  const int count = int(gameObject().childCount());
  return count > 0 ? (i + 1) % count : 0;
}

}  // namespace games::daruzivozoz
