#pragma once
// ReviveMenu: the revive offer with the score and its countdown; continue asks for a rewarded
// video, skip or the end of the countdown goes to the game-over menu.
#include "games/templates/timer.h"
#include "games/templates/veduvuzazo/menu_copy.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace games::veduvuzazo {

class ReviveMenu : public Menu {
 public:
  platform::Ref<platform::Button> _continueButton, _skipButton;
  platform::Ref<platform::Text> _timerText, _scoreText;
  platform::Ref<platform::Image> _timerFill;

  void SetEnable() override;
  void SetScoreDisplay();
  void ContinueButtonPressed();
  void SkipButtonPressed();
  // The continue button's pulse ends.
  void ResetWatchAdButton();
  void GameOver();

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Ref<templates::Timer> _timer;
};

}  // namespace games::veduvuzazo
