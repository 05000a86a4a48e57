#pragma once
// GameplayMenu: the score during play and the pause button; while it is active it writes each
// new score.
#include "games/templates/daruzivozoz/menu_copy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::daruzivozoz {

class GameplayMenu : public Menu {
 public:
  platform::Ref<platform::Text> _scoreText;
  platform::Ref<platform::Button> _pauseButton;

  void SetEnable() override;
  void UpdateScoreText(int score);
  // The game stands still and the pause menu opens.
  void HandlePauseButtonPressed();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::ListenerId listener_ = 0;
};

}  // namespace games::daruzivozoz
