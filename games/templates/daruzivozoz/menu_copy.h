#pragma once
// Daruz Ivozoz's copy of the template menu framework: its menu types and its menus' manners
// (each menu is given its manager by the scene and adds itself; a menu opened again while its
// hide animation runs stays visible).
#include <string>

#include "games/templates/menu_copy.h"
#include "games/templates/menu_input.h"
#include "games/templates/menu_manager.h"

namespace games::daruzivozoz {

struct Copy {
  enum class MenuType {
    None,
    Main,
    Gameplay,
    Credit,
    EndScreen,
    GameOver,
    Revive,
    Pause,
    Exit,
    Setting,
    Loading
  };
  // The type's name as the log lines show it.
  static std::string Name(MenuType type);
  static constexpr templates::ManagerLookup kLookup = templates::ManagerLookup::SetInScene;
  static constexpr bool kHideOnlyWhenNotCurrent = true;
  // Main opens the exit menu; credit, exit and settings close; the others ignore the key.
  static templates::BackAction Back(MenuType current);
};

using MenuType = Copy::MenuType;
using MenuManager = templates::MenuManager<Copy>;
using Menu = templates::Menu<Copy>;
using MenuInput = templates::MenuInput<Copy>;

}  // namespace games::daruzivozoz
