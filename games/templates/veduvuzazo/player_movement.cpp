/*
 * Moves the ball through its rigidbody: Jump launches it and Revive freezes it until the next
 * Jump.
 */
#include "games/templates/veduvuzazo/player_movement.h"

#include "games/templates/veduvuzazo/sound_controller.h"
#include "platform/scene/find.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::veduvuzazo {

Event<> PlayerMovement::OnFirstJump;

namespace {
// The event is static, so its listeners would otherwise survive an app restart.
const bool kStaticsReset = OnAppRestart([] { PlayerMovement::OnFirstJump.RemoveAll(); });
}  // namespace

void PlayerMovement::Jump() {
  if (_isFirstJump) {
    // Cleared before the event, so a listener that led back into Jump could not raise it twice.
    _isFirstJump = false;
    OnFirstJump.Invoke();
  }
  if (_rb) {
    // After a revive the body is kinematic and gravity does not act on it; it must be dynamic
    // again to fall.
    if (_rb->bodyType() == RigidbodyType2D::Kinematic) _rb->SetBodyType(RigidbodyType2D::Dynamic);
    // The speed is replaced, not added to: a ball falling at 4 still rises at the full _jumpForce.
    _rb->SetVelocity({_forwardForce, _jumpForce});
  }
  if (auto* sound = FindObjectOfType<SoundController>()) sound->PlayAudio(AudioType::JUMP);
}

void PlayerMovement::Revive() {
  if (!_rb) return;
  // A kinematic body keeps moving at its set speed, so both speeds are cleared to hold it still.
  _rb->SetVelocity({0, 0});
  _rb->SetAngularVelocity(0);
  _rb->SetBodyType(RigidbodyType2D::Kinematic);
}

}  // namespace games::veduvuzazo
