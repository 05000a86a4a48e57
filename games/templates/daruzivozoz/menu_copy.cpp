/*
 * Gives the shared menu framework this game's answers: the name of each menu type, and what the
 * back key does in it.
 */
#include "games/templates/daruzivozoz/menu_copy.h"

namespace games::daruzivozoz {

std::string Copy::Name(MenuType type) {
  static const char* const names[] = {"None",      "Main",     "Gameplay", "Credit",
                                      "EndScreen", "GameOver", "Revive",   "Pause",
                                      "Exit",      "Setting",  "Loading"};
  // The enum value is the index, so the table must keep the enum's order: Pause is 7 and finds
  // "Pause". A new type needs its name at the same place.
  return names[int(type)];
}

templates::BackAction Copy::Back(MenuType current) {
  switch (current) {
    case MenuType::Main:
      return templates::BackAction::OpenExit;
    case MenuType::Credit:
    case MenuType::Exit:
    case MenuType::Setting:
      return templates::BackAction::Close;
    default:
      return templates::BackAction::Nothing;
  }
}

}  // namespace games::daruzivozoz
