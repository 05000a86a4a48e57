#pragma once
// MenuScheduler: opens Doda Dur's menus on the game's events: the score view when a game starts,
// the revive offer or the game-over view when it ends, the score view again after a revive.
#include "games/templates/dodadur/menu_copy.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::dodadur {

class MenuScheduler : public platform::Behaviour {
 public:
  platform::Ref<MenuManager> _controller;

  void HandleOnStartGame();
  void HandleOnEndGame(bool canRevive);
  void HandleOnRewardedWatched();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::ListenerId start_ = 0, end_ = 0, rewarded_ = 0;
};

}  // namespace games::dodadur
