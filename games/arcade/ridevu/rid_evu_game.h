#pragma once
// The RidEvu game of the running scene: starts the path's growth on the first tap and ends the
// attempt on the result screen the score decides when the ball has run off the path.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::ridevu {

class RidEvuGame : public platform::Behaviour {
 public:
  // The game of the running scene; a new scene's game takes over once the old one is gone.
  static platform::Ref<RidEvuGame> instance;

  // True once the attempt has ended.
  bool gameOver = false;

  // Called by the ball's first tap: the object named "PlatformSpawner" starts laying tiles.
  void GameStart();
  // Called by the ball once it has left the path: the win or lose screen by the score.
  void GameOver();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace games::ridevu
