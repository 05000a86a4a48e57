/*
 * Both buttons set the time scale back to 1 before they do anything else, so neither the resumed
 * game nor the reloaded scene stays frozen. Each handler also disables its own button, so a second
 * press cannot run it again.
 */
#include "games/templates/daruzivozoz/pause_menu.h"

#include "games/templates/daruzivozoz/game_manager.h"
#include "games/templates/menu_helpers.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::daruzivozoz {

using templates::SetInteractable;

void PauseMenu::Start() {
  OnButtonPressed(_resumeButton, [this] { HandleResumeButtonPressed(); });
  OnButtonPressed(_restartButton, [this] { HandleRestartButtonPressed(); });
}

// The menu object is used again, so the buttons its handlers disabled have to be enabled at each
// opening.
void PauseMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_resumeButton, true);
  SetInteractable(_restartButton, true);
}

void PauseMenu::HandleResumeButtonPressed() {
  SetInteractable(_resumeButton, false);
  Time::SetTimeScale(1);
  // The menu is closed first, then the game is told to go on.
  if (auto* m = FindObjectOfType<MenuManager>()) m->CloseMenu();
  if (auto* game = FindObjectOfType<GameManager>()) game->ResumeGameplay();
}

void PauseMenu::HandleRestartButtonPressed() {
  SetInteractable(_restartButton, false);
  Time::SetTimeScale(1);
  templates::Reload<MenuManager>(*this, [](MenuManager& m) {
    m.CloseMenu();
    m.SwitchMenu(MenuType::Main);
  });
}

}  // namespace games::daruzivozoz
