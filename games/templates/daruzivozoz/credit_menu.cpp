/*
 * Fills the credit texts once at start, skipping fields the layout leaves unset, and closes itself
 * through the menu manager.
 */
#include "games/templates/daruzivozoz/credit_menu.h"

#include "games/templates/menu_helpers.h"

using namespace platform;

namespace games::daruzivozoz {

using templates::SetInteractable;

void CreditMenu::Start() {
  OnButtonPressed(_backButton, [this] { HandleBackButtonPressed(); });
  if (_titleText) _titleText->SetText(_data.GetTitle());
  if (_devText) _devText->SetText(_data.GetDevText());
  if (_contactText) _contactText->SetText(_data.GetContactText());
  if (_sfxText) _sfxText->SetText(_data.GetSfxText());
}

void CreditMenu::SetEnable() {
  Menu::SetEnable();
  // The back handler turned the button off, so each opening must turn it on again.
  SetInteractable(_backButton, true);
}

void CreditMenu::HandleBackButtonPressed() {
  SetInteractable(_backButton, false);
  if (auto* m = manager()) m->CloseMenu();
}

}  // namespace games::daruzivozoz
