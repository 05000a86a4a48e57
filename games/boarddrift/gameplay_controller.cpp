/*
 * Keeps the run's state and tells subscribers whenever it is set. A wall hit goes through Death to
 * the game manager and, once the second chance is used, to the session's win or lose screen;
 * ContinueTimer shows that same result when its countdown runs out.
 */
#include "games/boarddrift/gameplay_controller.h"

#include "core/main_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/arcade/pools/pool_manager.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace games::boarddrift {

Ref<GameplayController> GameplayController::instance_;

void GameplayController::Awake() {
  if (instance_ && instance_.get() != this) {
    Destroy(gameObject());
    // A duplicate leaves before ChangeState, so it announces no extra MENU.
    return;
  }
  instance_ = this;
  DontDestroyOnLoad(gameObject());
  ChangeState(states::MENU);
}

void GameplayController::OnDestroy() {
  // A duplicate's destruction must not clear the survivor's reference.
  if (instance_.get() == this) instance_ = nullptr;
}

ListenerId GameplayController::Subscribe(const Component& owner,
                                         std::function<void(states)> handler) {
  return onSatateChanged.AddOwned(owner.lifeline().token(), std::move(handler));
}

void GameplayController::Play() {
  if (_state == states::MENU || _state == states::DEATH) ChangeState(states::PLAY);
}

void GameplayController::ChangeState(states s) {
  // Stored before the event, so a handler that asks state() gets the new one.
  _state = s;
  onSatateChanged.Invoke(s);
}

void GameplayController::Death() {
  VantorGameManager* manager = VantorGameManager::instance.get();
  if (manager) manager->GameOver(0);
  // While the second chance is on offer the session's result waits for the countdown.
  if (!manager || manager->oneMoreChanceUsed) ShowSessionResult();
  // Only a run in play turns to DEATH, so a second hit raises no second event.
  if (_state == states::PLAY) ChangeState(states::DEATH);
}

void GameplayController::ShowSessionResult() {
  if (!core::GamesManager::instance || !core::InGameUi::instance) return;
  // Reaching the needed score exactly is a win: 50 of 50 shows the win screen.
  if (core::GamesManager::instance->neededScore > core::GamesManager::Score)
    core::InGameUi::instance->ShowLoseUi();
  else
    core::InGameUi::instance->ShowWinUi();
}

void GameplayController::Reload() {
  ChangeState(states::MENU);
  pools::PoolManager::DisposeAll();
  if (core::MainManager::instance) core::MainManager::instance->ReloadScene();
}

}  // namespace games::boarddrift
