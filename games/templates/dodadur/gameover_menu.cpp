/*
 * Shows the scores when the menu is enabled and ends the attempt at that point. Restart and home
 * both reload, differing only in the menu they switch to: gameplay or main. Sharing is passed on
 * to a component on the same object.
 */
#include "games/templates/dodadur/gameover_menu.h"

#include <string>

#include "games/templates/dodadur/game_manager.h"
#include "games/templates/dodadur/score_manager.h"
#include "games/templates/dodadur/share_on_social_media.h"
#include "games/templates/menu_helpers.h"
#include "platform/object/game_object.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::dodadur {

using templates::SetInteractable;

void GameoverMenu::Awake() {
  Menu::Awake();
  // Stays empty if the object has no such component; the share button then does nothing.
  _share = GetComponent<ShareOnSocialMedia>();
}

void GameoverMenu::Start() {
  OnButtonPressed(_restartButton, [this] { RestartButton(); });
  OnButtonPressed(_homeButton, [this] { HomeButton(); });
  OnButtonPressed(_shareButton, [this] { HandleShareButtonPressed(); });
}

void GameoverMenu::SetEnable() {
  Menu::SetEnable();
  // Restart is the one button this menu switches off (in HomeButton), so it is the one restored.
  SetInteractable(_restartButton, true);
  if (auto* score = FindObjectOfType<ScoreManager>()) {
    score->GetBestScore();  // the shared best is kept as before
    // The best shown is the game's own, not the shared one: a score of 7 with an own best of 12
    // reads "Last : 7" and "Best : 12".
    SetScoreDisplay(score->Score(), score->GetOwnBestScore());
  }
  // No revive follows: the attempt ends on the session's result.
  if (auto* game = FindObjectOfType<GameManager>()) game->EndAttempt();
}

void GameoverMenu::SetScoreDisplay(int lastScore, int bestScore) {
  if (_scoreText) _scoreText->SetText("Last : " + std::to_string(lastScore));
  if (_bestScoreText) _bestScoreText->SetText("Best : " + std::to_string(bestScore));
}

void GameoverMenu::RestartButton() {
  templates::Reload<MenuManager>(*this, [](MenuManager& m) { m.SwitchMenu(MenuType::Gameplay); });
}

void GameoverMenu::HomeButton() {
  // Blocks a restart press once the way home has begun.
  SetInteractable(_restartButton, false);
  templates::Reload<MenuManager>(*this, [](MenuManager& m) { m.SwitchMenu(MenuType::Main); });
}

void GameoverMenu::HandleShareButtonPressed() {
  if (_share) _share->HandleShare();
}

}  // namespace games::dodadur
