/*
 * Wires the two answers at start: yes leaves the game through the shared helper, no closes the
 * menu through the scene's MenuManager.
 */
#include "games/templates/daruzivozoz/exit_menu.h"

#include "games/templates/menu_helpers.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::daruzivozoz {

using templates::SetInteractable;

void ExitMenu::Start() {
  OnButtonPressed(_yesButton, [this] { HandleYesButtonPressed(); });
  OnButtonPressed(_noButton, [this] { HandleNoButtonPressed(); });
}

void ExitMenu::SetEnable() {
  Menu::SetEnable();
  // Only the no handler disables its button, so only that one needs enabling again.
  SetInteractable(_noButton, true);
}

void ExitMenu::HandleYesButtonPressed() { templates::LeaveGame(); }

void ExitMenu::HandleNoButtonPressed() {
  SetInteractable(_noButton, false);
  if (auto* m = FindObjectOfType<MenuManager>()) m->CloseMenu();
}

}  // namespace games::daruzivozoz
