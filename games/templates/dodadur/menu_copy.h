#pragma once
// Doda Dur's copy of the template menu framework: its menu types and its menus' manners (each
// menu finds its manager on its parent object and adds itself; hides are plain).
#include <string>

#include "games/templates/menu_copy.h"
#include "games/templates/menu_input.h"
#include "games/templates/menu_manager.h"

namespace games::dodadur {

struct Copy {
  enum class MenuType { None, Main, Credit, Setting, Gameplay, Revive, GameOver, Exit };
  // The type's name as the log lines show it.
  static std::string Name(MenuType type);
  static constexpr templates::ManagerLookup kLookup = templates::ManagerLookup::Parent;
  static constexpr bool kHideOnlyWhenNotCurrent = false;
  // Main opens the exit menu; credit, settings and exit close; the others ignore the key.
  static templates::BackAction Back(MenuType current);
};

using MenuType = Copy::MenuType;
using MenuManager = templates::MenuManager<Copy>;
using Menu = templates::Menu<Copy>;
using MenuInput = templates::MenuInput<Copy>;

}  // namespace games::dodadur
