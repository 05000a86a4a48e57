#pragma once
// MenuInput: the back key on the template menus. Sits on the MenuManager's object and acts on the
// current menu as the copy's Back table says. In a scene with a session frame the session owns
// the key (InGameUi::Update) and asks these menus through InGameUi::gameBack while none of its
// cards is up; without one (the menus on their own) it reads the key itself.
#include "core/session/in_game_ui.h"
#include "games/templates/menu_manager.h"
#include "platform/input/input.h"

namespace games::templates {

template <class Copy>
class MenuInput : public platform::Behaviour {
 public:
  // Acts on the current menu; true when the table gave it something to do.
  bool HandleBack() {
    if (!manager_) return false;
    switch (Copy::Back(manager_->GetCurrentMenu())) {
      case BackAction::OpenExit:
        manager_->OpenMenu(Copy::MenuType::Exit);
        return true;
      case BackAction::Close:
        manager_->CloseMenu();
        return true;
      case BackAction::Nothing:
        return false;
    }
    return false;
  }

 protected:
  void Awake() override { manager_ = GetComponent<MenuManager<Copy>>(); }
  void Start() override {
    if (!core::InGameUi::instance) return;
    core::InGameUi::instance->gameBack = [self = platform::Ref<MenuInput>(this)] {
      return self && self->HandleBack();
    };
  }
  void Update() override {
    if (core::InGameUi::instance) return;  // the session asks through gameBack
    if (platform::Input::GetKeyDown(platform::Key::Back)) HandleBack();
  }

 private:
  platform::Ref<MenuManager<Copy>> manager_;
};

}  // namespace games::templates
