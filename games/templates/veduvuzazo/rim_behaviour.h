#pragma once
// RimBehaviour: a hoop's goal (once, a swish unless the rim was touched; the hoop goes 2 seconds
// later) and its end of the game.
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace games::veduvuzazo {

class RimBehaviour : public platform::Behaviour {
 public:
  static platform::Event<bool> OnGoal;  // true: a swish
  static platform::Event<> OnGameEnd;

  void HandleOnGoal();
  void DisableSwish() { _isPlayerSwish = false; }
  void GameOver() { OnGameEnd.Invoke(); }

  bool isSwish() const { return _isPlayerSwish; }

 private:
  bool _isGoal = false;
  bool _isPlayerSwish = true;
};

}  // namespace games::veduvuzazo
