#pragma once
// Veduvu Zazo's copy of the template menu framework: its menu types and its menus' manners (the
// scene fills the manager's list, menus look their manager up each time, a new show stops a
// pending hide, and the exit menu ignores the back key).
#include <string>

#include "games/templates/menu_copy.h"
#include "games/templates/menu_input.h"
#include "games/templates/menu_manager.h"

namespace games::veduvuzazo {

struct Copy {
  enum class MenuType {
    None,
    Main,
    Credit,
    Gameplay,
    Exit,
    CompleteStage,
    GameOver,
    Pause,
    Setting,
    Revive,
    Loading
  };
  // The type's name as the log lines show it.
  static std::string Name(MenuType type);
  static constexpr templates::ManagerLookup kLookup = templates::ManagerLookup::Found;
  static constexpr bool kHideOnlyWhenNotCurrent = false;
  // Main opens the exit menu; credit and settings close; the others ignore the key.
  static templates::BackAction Back(MenuType current);
};

using MenuType = Copy::MenuType;
using MenuManager = templates::MenuManager<Copy>;
using Menu = templates::Menu<Copy>;
using MenuInput = templates::MenuInput<Copy>;

}  // namespace games::veduvuzazo
