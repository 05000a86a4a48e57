#pragma once
// ExitMenu: yes quits the app, no closes the menu.
#include "games/templates/veduvuzazo/menu_copy.h"
#include "platform/ui/button.h"

namespace games::veduvuzazo {

class ExitMenu : public Menu {
 public:
  platform::Ref<platform::Button> _yesButton, _noButton;

  void SetEnable() override;
  void YesButtonPressed();
  void NoButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::veduvuzazo
