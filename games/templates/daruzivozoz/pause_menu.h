#pragma once
// PauseMenu: over the paused game; resume plays on, restart reloads the scene to the main menu.
#include "games/templates/daruzivozoz/menu_copy.h"
#include "platform/ui/button.h"

namespace games::daruzivozoz {

class PauseMenu : public Menu {
 public:
  platform::Ref<platform::Button> _resumeButton, _restartButton;

  void SetEnable() override;
  void HandleResumeButtonPressed();
  void HandleRestartButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::daruzivozoz
