/*
 * Wires three buttons once in Start and ties the hint's pulse to the menu's enable and disable
 * calls. Credits and settings go through the menu manager, while the rate button opens the store
 * link through the Sharing service and leaves the current menu as it is.
 */
#include "games/templates/dodadur/main_menu.h"

#include "games/templates/menu_helpers.h"
#include "games/templates/store_page.h"
#include "platform/scene/engine.h"
#include "platform/services/sharing.h"

using namespace platform;

namespace games::dodadur {

void MainMenu::Start() {
  OnButtonPressed(_creditButton, [this] { CreditButtonPressed(); });
  OnButtonPressed(_rateButton, [this] { RateButtonPressed(); });
  OnButtonPressed(_settingsButton, [this] { SettingsButtonPressed(); });
}

void MainMenu::SetEnable() {
  Menu::SetEnable();
  if (_tutorial) templates::Pulse(*_tutorial, {1.05f, 1.05f, 0});
}

void MainMenu::SetDisable() {
  Menu::SetDisable();
  if (_tutorial) templates::StopPulse(*_tutorial);
}

void MainMenu::CreditButtonPressed() {
  // With no manager found the press does nothing.
  if (auto* m = manager()) m->OpenMenu(MenuType::Credit);
}
void MainMenu::RateButtonPressed() {
  Engine::Current().Get<Sharing>().OpenLink(templates::StorePageLink());
}
void MainMenu::SettingsButtonPressed() {
  if (auto* m = manager()) m->OpenMenu(MenuType::Setting);
}

}  // namespace games::dodadur
