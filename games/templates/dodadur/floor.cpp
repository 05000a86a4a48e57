/*
 * Raises OnGameOver when a collider tagged "Player" enters the trigger; other colliders are
 * ignored.
 */
#include "games/templates/dodadur/floor.h"

#include "platform/object/game_object.h"
#include "platform/physics3d/collider3d.h"

namespace games::dodadur {

void Floor::OnTriggerEnter(platform::Collider3D& other) {
  if (other.gameObject().CompareTag("Player")) OnGameOver.Invoke();
}

}  // namespace games::dodadur
