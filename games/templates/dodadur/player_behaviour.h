#pragma once
// PlayerBehaviour: the ball's part in the game. The first slider move makes the first hop; from
// then on every landing on a platform top starts the next hop (a hit on a platform's side does
// not: the ball falls). Hidden at the end of a game, back on its last platform after a revive.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::dodadur {

class PlayerMovement;
class PlayerInput;

class PlayerBehaviour : public platform::Behaviour {
 public:
  // Raised when the first hop starts.
  platform::Event<> OnFirstJump;
  // The ball's position at its last landing.
  platform::Vec3 lastCollidePosition;

  // The first hop (connected to PlayerInput::OnJump); ignored once the ball hops.
  void FirstJump();
  // The end of a game: the ball goes.
  void OnGameOver();
  // Back on the last platform, waiting for the slider again.
  void Revive();

  bool triggerFirstMove() const { return _triggerFirstMove; }

 protected:
  void Awake() override;
  void OnCollisionEnter(const platform::Collision3D& collision) override;

 private:
  platform::Ref<PlayerMovement> _playerMovement;
  platform::Ref<PlayerInput> _playerInput;
  bool _triggerFirstMove = false;
};

}  // namespace games::dodadur
