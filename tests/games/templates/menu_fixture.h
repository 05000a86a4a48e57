#pragma once
// A scene with a template-game menu manager on a root canvas and menus under it, built by hand
// for each copy of the framework, plus a back-key press.
#include <string>

#include "games/templates/menu_animation.h"
#include "games/templates/menu_input.h"
#include "games/templates/menu_manager.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "support/engine_fixture.h"

namespace test {

class MenuTest : public EngineTest {
 protected:
  template <class Copy>
  games::templates::MenuManager<Copy>& MakeManager() {
    auto& root = platform::GameObject::CreateUI("MenuManager");
    root.AddComponent<platform::Canvas>();
    auto& manager = root.AddComponent<games::templates::MenuManager<Copy>>();
    root.AddComponent<games::templates::MenuInput<Copy>>();
    return manager;
  }
  // A menu of `type` under `parent`, with a canvas and an (empty) animation.
  template <class Copy>
  games::templates::Menu<Copy>& MakeMenu(platform::GameObject& parent, typename Copy::MenuType type,
                                         const std::string& name,
                                         games::templates::MenuManager<Copy>* inScene = nullptr) {
    platform::Lifecycle::BuildScope scope(engine.lifecycle());
    auto& o = platform::GameObject::CreateUI(name, &parent);
    o.AddComponent<platform::Canvas>();
    o.AddComponent<games::templates::MenuAnimation>();
    auto& menu = o.AddComponent<games::templates::Menu<Copy>>();
    menu._type = type;
    if (inScene) menu._menuManager = *inScene;
    return menu;
  }
  void PressBack() {
    engine.Get<platform::InputSystem>().Inject(platform::InputEvent::KeyDown(platform::Key::Back));
    Frames(1);
    engine.Get<platform::InputSystem>().Inject(platform::InputEvent::KeyUp(platform::Key::Back));
    Frames(1);
  }
};

}  // namespace test
