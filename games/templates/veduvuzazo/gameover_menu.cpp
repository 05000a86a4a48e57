/*
 * Shows the result of an ended attempt and offers two ways out of it. SetEnable readies the
 * buttons, writes the scores from ScoreController, then has GameManager close the attempt. Either
 * button reloads the scene and hands the fresh scene's MenuManager the menu to switch to.
 */
#include "games/templates/veduvuzazo/gameover_menu.h"

#include <string>

#include "games/templates/menu_helpers.h"
#include "games/templates/veduvuzazo/game_manager.h"
#include "games/templates/veduvuzazo/score_controller.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::veduvuzazo {

using templates::SetInteractable;

void GameoverMenu::Start() {
  OnButtonPressed(_restartButton, [this] { RestartButton(); });
  OnButtonPressed(_homeButton, [this] { HomeButton(); });
}

void GameoverMenu::SetEnable() {
  Menu::SetEnable();
  // Both buttons are enabled again on each show, because RestartButton and HomeButton each leave
  // the other one disabled.
  SetInteractable(_restartButton, true);
  SetInteractable(_homeButton, true);
  SetScoreDisplay();
  // No revive follows: the attempt ends on the session's result.
  if (auto* game = FindObjectOfType<GameManager>()) game->EndAttempt();
}

// Without a ScoreController both texts stay as they were; a missing text alone is skipped and the
// other is still written.
void GameoverMenu::SetScoreDisplay() {
  auto* score = FindObjectOfType<ScoreController>();
  if (!score) return;
  if (_scoreText) _scoreText->SetText("Last : " + std::to_string(score->Score()));
  score->GetBestScore();  // the shared best is kept as before
  if (_bestScoreText) _bestScoreText->SetText("Best : " + std::to_string(score->GetOwnBestScore()));
}

void GameoverMenu::RestartButton() {
  // The other button goes dead first, so one press cannot be followed by a second, different
  // reload.
  SetInteractable(_homeButton, false);
  templates::Reload<MenuManager>(*this, [](MenuManager& m) { m.SwitchMenu(MenuType::Gameplay); });
}

void GameoverMenu::HomeButton() {
  SetInteractable(_restartButton, false);
  templates::Reload<MenuManager>(*this, [](MenuManager& m) { m.SwitchMenu(MenuType::Main); });
}

}  // namespace games::veduvuzazo
