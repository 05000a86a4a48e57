/*
 * Stands between the taps and PlayerMovement, letting a jump through only while the ball lives.
 */
#include "games/templates/veduvuzazo/player_behaviour.h"

#include "games/templates/veduvuzazo/player_movement.h"
#include "platform/object/game_object.h"

namespace games::veduvuzazo {

void PlayerBehaviour::Awake() { _playerMovement = GetComponent<PlayerMovement>(); }

void PlayerBehaviour::HandleOnJump() {
  if (!_isPlayerDeath && _playerMovement) _playerMovement->Jump();
}

void PlayerBehaviour::Revive(platform::Vec2 revivePosition) {
  // Taps count again from here on. The ball is moved first and then brought to rest by
  // PlayerMovement, so it waits at the new place.
  _isPlayerDeath = false;
  transform().SetPosition({revivePosition.x, revivePosition.y, 0});
  if (_playerMovement) _playerMovement->Revive();
}

}  // namespace games::veduvuzazo
