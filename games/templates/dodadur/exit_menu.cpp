/*
 * Asks whether to leave: yes goes straight to LeaveGame, while no closes this menu and leaves the
 * game as it was.
 */
#include "games/templates/dodadur/exit_menu.h"

#include "games/templates/menu_helpers.h"
#include "platform/scene/engine.h"

using namespace platform;

namespace games::dodadur {

using templates::SetInteractable;

void ExitMenu::Start() {
  OnButtonPressed(_yesButton, [this] { YesButtonPressed(); });
  OnButtonPressed(_noButton, [this] { NoButtonPressed(); });
}

void ExitMenu::SetEnable() {
  Menu::SetEnable();
  // Only the no button is ever switched off, so only it needs restoring.
  SetInteractable(_noButton, true);
}

void ExitMenu::YesButtonPressed() { templates::LeaveGame(); }

void ExitMenu::NoButtonPressed() {
  SetInteractable(_noButton, false);
  if (auto* m = manager()) m->CloseMenu();
}

}  // namespace games::dodadur
