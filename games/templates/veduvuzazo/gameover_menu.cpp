/*
 * Shows the score and the best score anew with each show, and leaves by a scene reload. Each
 * button locks the other when pressed, and SetEnable unlocks both.
 */
#include "games/templates/veduvuzazo/gameover_menu.h"

#include <string>

#include "games/templates/menu_helpers.h"
#include "games/templates/veduvuzazo/score_controller.h"
#include "platform/scene/find.h"

using namespace platform;
using templates::SetInteractable;

namespace VeduvuZazo {

void GameoverMenu::Start() {
  OnButtonPressed(_restartButton, [this] { RestartButton(); });
  OnButtonPressed(_homeButton, [this] { HomeButton(); });
}

void GameoverMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_restartButton, true);
  SetInteractable(_homeButton, true);
  SetScoreDisplay();
}

void GameoverMenu::SetScoreDisplay() {
  auto* score = FindObjectOfType<ScoreController>();
  // Without a score controller both texts keep what they showed before.
  if (!score) return;
  if (_scoreText) _scoreText->SetText("Last : " + std::to_string(score->Score()));
  if (_bestScoreText) _bestScoreText->SetText("Best : " + std::to_string(score->GetBestScore()));
}

void GameoverMenu::RestartButton() {
  // Locked before the reload, so home cannot ask for a second one with another menu as its goal.
  SetInteractable(_homeButton, false);
  // The menu to open goes along as a callback on a MenuManager, so Reload decides when the switch
  // is made.
  templates::Reload<MenuManager>(*this, [](MenuManager& m) { m.SwitchMenu(MenuType::Gameplay); });
}

void GameoverMenu::HomeButton() {
  SetInteractable(_restartButton, false);
  templates::Reload<MenuManager>(*this, [](MenuManager& m) { m.SwitchMenu(MenuType::Main); });
}

}  // namespace VeduvuZazo
