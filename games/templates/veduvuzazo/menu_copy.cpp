/*
 * Supplies the menu framework with this game's menu names and its answer to the back key.
 */
#include "games/templates/veduvuzazo/menu_copy.h"

namespace games::veduvuzazo {

std::string Copy::Name(MenuType type) {
  // Indexed by the enum's value, so the order must match MenuType: GameOver is 6 and finds the
  // seventh name. A type added there needs its name at the same place here.
  static const char* const names[] = {"None",    "Main",          "Credit",   "Gameplay",
                                      "Exit",    "CompleteStage", "GameOver", "Pause",
                                      "Setting", "Revive",        "Loading"};
  return names[int(type)];
}

templates::BackAction Copy::Back(MenuType current) {
  switch (current) {
    case MenuType::Main:
      return templates::BackAction::OpenExit;
    case MenuType::Credit:
    case MenuType::Setting:
    case MenuType::Exit:  // back closes the topmost menu, the question too
      return templates::BackAction::Close;
    // Gameplay, the revive offer and the game-over menu land here, so the back key cannot leave
    // them.
    default:
      return templates::BackAction::Nothing;
  }
}

}  // namespace games::veduvuzazo
