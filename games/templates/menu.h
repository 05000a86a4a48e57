#pragma once
// Menu: the base of every template-game menu. A menu is visible exactly when its canvas is
// enabled; it shows and hides itself, with or without its MenuAnimation, and connects its buttons
// through OnButtonPressed so that each button has exactly one action.
#include <functional>
#include <string>

#include "games/templates/menu_animation.h"
#include "games/templates/menu_copy.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/scene/find.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/util/log.h"

namespace games::templates {

template <class Copy>
class MenuManager;

template <class Copy>
class Menu : public platform::Behaviour {
 public:
  using MenuType = typename Copy::MenuType;

  // Layout values.
  MenuType _type = MenuType::None;
  bool _useAnimation = false;
  // The menu's manager (ManagerLookup::SetInScene: set by the builder; Parent: found at creation).
  platform::Ref<MenuManager<Copy>> _menuManager;

  // Found when the menu is created.
  platform::Ref<MenuAnimation> _menuAnimation;
  platform::Ref<platform::Canvas> _canvas;

  // Shows the menu: canvas on, then the show animation.
  virtual void SetEnable() {
    if (_canvas) _canvas->SetEnabled(true);
    if (_useAnimation && _menuAnimation) _menuAnimation->PlayShowUI();
  }
  // Hides the menu: at once, or once its hide animation has had time to play.
  virtual void SetDisable() {
    if (!_useAnimation || !_menuAnimation) {
      DisableCanvas();
      return;
    }
    _menuAnimation->SetDisable([self = platform::Ref<Menu>(this)] {
      if (self) self->DisableCanvas();
    });
  }
  // Canvas off (with kHideOnlyWhenNotCurrent: only while another type is the current menu).
  void DisableCanvas() {
    if constexpr (Copy::kHideOnlyWhenNotCurrent) {
      if (auto* m = manager(); m && m->GetCurrentMenu() == _type) return;
    }
    if (_canvas) _canvas->SetEnabled(false);
  }
  MenuType Type() const { return _type; }
  // Whether the menu shows now.
  bool visible() const { return _canvas && _canvas->enabled(); }

  // The manager this menu acts on.
  MenuManager<Copy>* manager() const {
    if constexpr (Copy::kLookup == ManagerLookup::Found)
      return platform::FindObjectOfType<MenuManager<Copy>>();
    else
      return _menuManager.get();
  }

 protected:
  // The creation step: finds the parts on the menu's object and joins the manager.
  void Awake() override {
    _canvas = GetComponent<platform::Canvas>();
    _menuAnimation = GetComponent<MenuAnimation>();
    if constexpr (Copy::kLookup == ManagerLookup::Parent) {
      auto* parent = gameObject().parent();
      _menuManager = parent ? parent->template GetComponent<MenuManager<Copy>>() : nullptr;
      if (_menuManager)
        _menuManager->AddMenu(*this);
      else
        platform::log::Warning("Can't find Menu Manager!");
    } else if constexpr (Copy::kLookup == ManagerLookup::SetInScene) {
      if (_menuManager)
        _menuManager->AddMenu(*this);
      else
        platform::log::Warning("MenuManager References not set in " + gameObject().name());
    }
  }

  // Gives `button` exactly one click action; warns when the button is not set.
  void OnButtonPressed(const platform::Ref<platform::Button>& button,
                       std::function<void()> action) {
    if (!button) {
      platform::log::Warning("There is a 'Button' that is not attached to the '" +
                             gameObject().name() +
                             "' script,  but a script is trying to access it.");
      return;
    }
    button->onClick.RemoveAll();
    button->onClick.Add(std::move(action));
  }
};

}  // namespace games::templates
