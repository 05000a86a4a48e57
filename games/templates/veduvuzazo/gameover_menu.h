#pragma once
// GameoverMenu: the last and the best score (stored when beaten); restart reloads the scene into
// play, home into the main menu.
#include "games/templates/veduvuzazo/menu_copy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::veduvuzazo {

class GameoverMenu : public Menu {
 public:
  platform::Ref<platform::Text> _scoreText, _bestScoreText;
  platform::Ref<platform::Button> _restartButton, _homeButton;

  void SetEnable() override;
  void SetScoreDisplay();
  void RestartButton();
  void HomeButton();

 protected:
  void Start() override;
};

}  // namespace games::veduvuzazo
