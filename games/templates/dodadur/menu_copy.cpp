/*
 * Answers two questions for the shared menu templates by menu type: its printed name and what the
 * back key does.
 */
#include "games/templates/dodadur/menu_copy.h"

namespace games::dodadur {

std::string Copy::Name(MenuType type) {
  // Indexed by the enum's value, so the order must match MenuType: Credit is 2 and gives names[2].
  static const char* const names[] = {"None",     "Main",   "Credit",   "Setting",
                                      "Gameplay", "Revive", "GameOver", "Exit"};
  return names[int(type)];
}

templates::BackAction Copy::Back(MenuType current) {
  switch (current) {
    case MenuType::Main:
      return templates::BackAction::OpenExit;
    case MenuType::Credit:
    case MenuType::Setting:
    case MenuType::Exit:
      return templates::BackAction::Close;
    default:
      return templates::BackAction::Nothing;
  }
}

}  // namespace games::dodadur
