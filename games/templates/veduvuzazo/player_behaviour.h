#pragma once
// PlayerBehaviour: the ball's taps while it lives, and its revive at a place.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::veduvuzazo {

class PlayerMovement;

class PlayerBehaviour : public platform::Behaviour {
 public:
  // A tap (PlayerInput::OnJump): a jump unless the ball is dead.
  void HandleOnJump();
  // Alive again at `revivePosition`, hanging still until the next tap.
  void Revive(platform::Vec2 revivePosition);
  // Dead balls ignore taps and fall under physics.
  void SetPlayerDeath(bool dead) { _isPlayerDeath = dead; }
  bool isPlayerDeath() const { return _isPlayerDeath; }

 protected:
  void Awake() override;

 private:
  bool _isPlayerDeath = false;
  platform::Ref<PlayerMovement> _playerMovement;
};

}  // namespace games::veduvuzazo
