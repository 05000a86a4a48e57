#pragma once
// ExitMenu: yes quits the app, no closes the menu.
#include "games/templates/daruzivozoz/menu_copy.h"
#include "platform/ui/button.h"

namespace games::daruzivozoz {

class ExitMenu : public Menu {
 public:
  platform::Ref<platform::Button> _yesButton, _noButton;

  void SetEnable() override;
  void HandleYesButtonPressed();
  void HandleNoButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::daruzivozoz
