#pragma once
// The template games (Doda Dur, Daruz Ivozoz, Veduvu Zazo) share one menu framework, written
// once here and configured per game by a "copy": a struct in the game's namespace that holds the
// game's MenuType enumeration and the points where the games' menus behave differently. The
// framework's class templates take the copy, and the game names them in its namespace:
//
//   namespace games::dodadur {
//   struct Copy {
//     enum class MenuType { None, Main, Credit, Setting, Gameplay, Revive, GameOver, Exit };
//     static std::string Name(MenuType type);            // as log lines show it ("Credit")
//     static constexpr templates::ManagerLookup kLookup = templates::ManagerLookup::Parent;
//     static constexpr bool kHideOnlyWhenNotCurrent = false;
//     static templates::BackAction Back(MenuType current);  // the back key on each menu
//   };
//   using MenuManager = templates::MenuManager<Copy>;
//   using Menu = templates::Menu<Copy>;
//   using MenuInput = templates::MenuInput<Copy>;
//   }
//
// The element animations are not templates: the scene builder sets their per-game flags
// (MenuAnimation::hideAlways, TweenUI::cancelBeforeTween and reuseOwnGroup). The sound player,
// the countdown Timer and the scene reload are shared as they are.
namespace games::templates {

// How a menu reaches its MenuManager.
enum class ManagerLookup {
  Parent,      // the manager on the menu's parent object, found when the menu is created
  SetInScene,  // the menu's _menuManager, set by the scene builder
  Found,       // looked up in the scene each time (menus do not add themselves: _menus is filled
               // by the scene)
};

// What the back key does on the current menu.
enum class BackAction { Nothing, OpenExit, Close };

}  // namespace games::templates
