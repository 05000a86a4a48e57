#pragma once
// GameoverMenu: after a declined revive; it ends the attempt with the session's result, and its
// restart reloads the scene back to the main menu.
#include "games/templates/daruzivozoz/menu_copy.h"
#include "platform/ui/button.h"

namespace games::daruzivozoz {

class GameoverMenu : public Menu {
 public:
  platform::Ref<platform::Button> _restartButton;

  void SetEnable() override;
  void HandleRestartButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::daruzivozoz
