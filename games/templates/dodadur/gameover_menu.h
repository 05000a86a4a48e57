/*
 * Declares the screen that follows a game without a revive, where enabling the menu has effects
 * beyond display: it also ends the attempt.
 */
#pragma once
// GameoverMenu: the last and best score, with restart, home and share.
#include "games/templates/dodadur/menu_copy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::dodadur {

// A forward declaration is enough for the Ref below; the source file includes the full type.
class ShareOnSocialMedia;

class GameoverMenu : public Menu {
 public:
  platform::Ref<platform::Text> _scoreText, _bestScoreText;
  platform::Ref<platform::Button> _restartButton, _homeButton, _shareButton;

  void SetEnable() override;
  void SetScoreDisplay(int lastScore, int bestScore);
  void RestartButton();
  void HomeButton();
  void HandleShareButtonPressed();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Looked up in Awake, not set by the layout.
  platform::Ref<ShareOnSocialMedia> _share;
};

}  // namespace games::dodadur
