/*
 * Turns the first input and later collisions into hops of PlayerMovement. _triggerFirstMove is the
 * gate: until FirstJump sets it, collisions are ignored, so the ball rests on its platform. Revive
 * clears the gate and the input's firstMove together; with one of them still set, the next slider
 * move would not start a hop.
 */
#include "games/templates/dodadur/player_behaviour.h"

#include "games/templates/dodadur/player_input.h"
#include "games/templates/dodadur/player_movement.h"
#include "games/templates/dodadur/sound_controller.h"
#include "platform/object/game_object.h"
#include "platform/physics3d/collision3d.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::dodadur {

void PlayerBehaviour::Awake() {
  _playerMovement = GetComponent<PlayerMovement>();
  _playerInput = GetComponent<PlayerInput>();
}

void PlayerBehaviour::FirstJump() {
  if (_triggerFirstMove) return;
  // Set before the event, so a listener that calls back in returns at once.
  _triggerFirstMove = true;
  OnFirstJump.Invoke();
  if (_playerMovement) _playerMovement->Jump();
}

void PlayerBehaviour::OnCollisionEnter(const Collision3D& collision) {
  if (!_triggerFirstMove || collision.contacts.empty()) return;
  const float normalX = collision.contacts[0].normal.x;
  if (normalX == 1 || normalX == -1) return;  // a platform's side: no bounce
  // Revive hands this to the movement, which uses its x to put the ball back.
  lastCollidePosition = transform().position();
  if (_playerMovement) _playerMovement->Jump();
  if (auto* sound = FindObjectOfType<SoundController>()) sound->PlayAudio(AudioType::JUMP);
}

void PlayerBehaviour::OnGameOver() { gameObject().SetActive(false); }

void PlayerBehaviour::Revive() {
  _triggerFirstMove = false;
  if (_playerInput) _playerInput->firstMove = false;
  if (_playerMovement) _playerMovement->Revive(lastCollidePosition);
}

}  // namespace games::dodadur
