#include "games/templates/daruzivozoz/gameover_menu.h"

#include "games/templates/daruzivozoz/game_manager.h"
#include "games/templates/menu_helpers.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::daruzivozoz {

using templates::SetInteractable;

void GameoverMenu::Start() {
  OnButtonPressed(_restartButton, [this] { HandleRestartButtonPressed(); });
}

void GameoverMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_restartButton, true);
  // A declined revive still ends the attempt: its score must reach the session's result.
  if (auto* game = FindObjectOfType<GameManager>()) game->GameOver();
}

void GameoverMenu::HandleRestartButtonPressed() {
  SetInteractable(_restartButton, false);
  templates::Reload<MenuManager>(*this, [](MenuManager& m) {
    m.CloseMenu();
    m.SwitchMenu(MenuType::Main);
  });
}

}  // namespace games::daruzivozoz
