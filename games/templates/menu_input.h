#pragma once
// MenuInput: the back key. Sits on the MenuManager's object and, in a frame in which the back
// key goes down, acts on the current menu as the copy's Back table says.
#include "games/templates/menu_manager.h"
#include "platform/input/input.h"

namespace templates {

template <class Copy>
class MenuInput : public platform::Behaviour {
 protected:
  void Awake() override { manager_ = GetComponent<MenuManager<Copy>>(); }
  void Update() override {
    if (!manager_ || !platform::Input::GetKeyDown(platform::Key::Back)) return;
    switch (Copy::Back(manager_->GetCurrentMenu())) {
      case BackAction::OpenExit:
        manager_->OpenMenu(Copy::MenuType::Exit);
        break;
      case BackAction::Close:
        manager_->CloseMenu();
        break;
      case BackAction::Nothing:
        break;
    }
  }

 private:
  platform::Ref<MenuManager<Copy>> manager_;
};

}  // namespace templates
