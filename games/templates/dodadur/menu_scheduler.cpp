/*
 * Turns game events into menu changes. While enabled it listens to GameManager's static start and
 * end events and to the ad service's reward event, and it removes all three listeners on disable.
 * Each handler closes the current menu before it opens the next.
 */
#include "games/templates/dodadur/menu_scheduler.h"

#include "games/templates/dodadur/game_manager.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_mediation.h"

using namespace platform;

namespace games::dodadur {

void MenuScheduler::OnEnable() {
  start_ = GameManager::OnStartGame.Add([this] { HandleOnStartGame(); });
  end_ = GameManager::OnEndGame.Add([this](bool canRevive) { HandleOnEndGame(canRevive); });
  rewarded_ = Engine::Current().Get<AdMediation>().onRewardedRewarded.Add(
      [this](const std::string&) { HandleOnRewardedWatched(); });
}

void MenuScheduler::OnDisable() {
  GameManager::OnStartGame.Remove(start_);
  GameManager::OnEndGame.Remove(end_);
  Engine::Current().Get<AdMediation>().onRewardedRewarded.Remove(rewarded_);
}

void MenuScheduler::HandleOnStartGame() {
  // A start while the score view is already up is ignored, so the view isn't closed and opened
  // again.
  if (!_controller || _controller->GetCurrentMenu() == MenuType::Gameplay) return;
  _controller->CloseMenu();
  _controller->OpenMenu(MenuType::Gameplay);
}

void MenuScheduler::HandleOnEndGame(bool canRevive) {
  if (!_controller) return;
  _controller->CloseMenu();
  _controller->OpenMenu(canRevive ? MenuType::Revive : MenuType::GameOver);
}

void MenuScheduler::HandleOnRewardedWatched() {
  // Only the revive offer's video (the game revives on no other, see GameManager::Revive).
  if (!_controller || _controller->GetCurrentMenu() != MenuType::Revive) return;
  // From here on the current menu is no longer Revive, so a listener that checks for it has to run
  // before this one.
  _controller->CloseMenu();
  _controller->OpenMenu(MenuType::Gameplay);
}

}  // namespace games::dodadur
