#pragma once
// ExitMenu: leave the app, or not.
#include "games/templates/dodadur/menu_copy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::dodadur {

class ExitMenu : public Menu {
 public:
  platform::Ref<platform::Button> _yesButton, _noButton;
  void SetEnable() override;
  void YesButtonPressed();
  void NoButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::dodadur
