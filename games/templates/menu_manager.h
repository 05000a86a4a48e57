#pragma once
// MenuManager: knows every menu of its scene by type and keeps the stack of open menus. Opening
// shows a menu on top of the others (they stay visible behind it); closing hides only the top.
// When it starts it registers its menus, hides them all and opens the main menu.
#include <map>
#include <string>
#include <vector>

#include "games/templates/menu.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/log.h"

namespace games::templates {

template <class Copy>
class MenuManager : public platform::Behaviour {
 public:
  using MenuType = typename Copy::MenuType;
  using MenuT = Menu<Copy>;

  // The menus to register, in order (menus that add themselves append here when created).
  std::vector<platform::Ref<MenuT>> _menus;

  // The type last opened, or the new top after a close; None at start.
  MenuType GetCurrentMenu() const { return _currentMenu; }
  // Open menus, bottom first.
  const std::vector<platform::Ref<MenuT>>& stack() const { return _menuStack; }

  // Shows the menu of `type` on top of the stack (a type without a menu only warns).
  void OpenMenu(MenuType type) {
    if (type == MenuType::None) return;
    MenuT* menu = GetMenu(type);
    if (!menu) {
      platform::log::Warning("You are trying to open a Menu " + Copy::Name(type) +
                             " that has not been registered.");
      return;
    }
    menu->SetEnable();
    _menuStack.emplace_back(*menu);
    _currentMenu = menu->_type;
  }
  // Hides the top menu and takes it off the stack.
  void CloseMenu() {
    if (_menuStack.empty()) {
      platform::log::Warning("MenuController CloseMenu ERROR: No menus in stack!");
      return;
    }
    platform::Ref<MenuT> top = _menuStack.back();
    _menuStack.pop_back();
    if (top) top->SetDisable();
    if (!_menuStack.empty() && _menuStack.back()) _currentMenu = _menuStack.back()->_type;
  }
  // CloseMenu, then OpenMenu(type).
  void SwitchMenu(MenuType type) {
    CloseMenu();
    OpenMenu(type);
  }
  // Appends a menu to _menus (menus that find their manager do this when created).
  void AddMenu(MenuT& menu) { _menus.emplace_back(menu); }

  // Registers every menu of _menus in order and hides it.
  void RegisterAllMenus() {
    for (const auto& menu : _menus) {
      if (!menu) continue;
      RegisterMenu(*menu);
      menu->DisableCanvas();
    }
    platform::log::Info("Successfully registered all menus.");
  }
  // Registers one menu; type None and a second menu of a type are refused with a warning.
  void RegisterMenu(MenuT& menu) {
    if (menu._type == MenuType::None) {
      platform::log::Warning("You are trying to register a " + Copy::Name(menu._type) +
                             " type menu that has not allowed.");
      return;
    }
    if (MenuExist(menu._type)) {
      platform::log::Warning("You are trying to register a Menu " + Copy::Name(menu._type) +
                             " that has already been registered.");
      return;
    }
    _menuTable[menu._type] = menu;
  }
  MenuT* GetMenu(MenuType type) const {
    auto it = _menuTable.find(type);
    return it == _menuTable.end() ? nullptr : it->second.get();
  }
  bool MenuExist(MenuType type) const { return _menuTable.count(type) > 0; }

 protected:
  void Start() override {
    RegisterAllMenus();
    OpenMenu(MenuType::Main);
  }

 private:
  std::map<MenuType, platform::Ref<MenuT>> _menuTable;
  std::vector<platform::Ref<MenuT>> _menuStack;
  MenuType _currentMenu = MenuType::None;
};

}  // namespace games::templates
