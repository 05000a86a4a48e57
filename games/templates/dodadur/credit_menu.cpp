/*
 * Fills the credit texts once from the menu data and closes the menu on the back button.
 */
#include "games/templates/dodadur/credit_menu.h"

#include "games/templates/menu_helpers.h"

using namespace platform;

namespace games::dodadur {

using templates::SetInteractable;

void CreditMenu::Awake() {
  // The base menu's own set-up runs before the labels are filled.
  Menu::Awake();
  if (_devText) _devText->SetText(_data.DevText());
  if (_sfxText) _sfxText->SetText(_data.SfxTxt());
  if (_contactText) _contactText->SetText(_data.ContactText());
}

void CreditMenu::Start() {
  OnButtonPressed(_backButton, [this] { BackButtonPressed(); });
}

void CreditMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_backButton, true);
}

void CreditMenu::BackButtonPressed() {
  // Stays off until SetEnable, so a double press cannot close a second menu.
  SetInteractable(_backButton, false);
  if (auto* m = manager()) m->CloseMenu();
}

}  // namespace games::dodadur
