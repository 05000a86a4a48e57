#pragma once
// ReviveMenu: the revive offer with its countdown; continue asks for a rewarded video, skip or
// the end of the countdown goes to the game-over menu.
#include "games/templates/dodadur/menu_copy.h"
#include "games/templates/timer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace games::dodadur {

class ReviveMenu : public Menu {
 public:
  platform::Ref<platform::Button> _continueButton, _skipButton;
  platform::Ref<platform::Text> _timerText;
  platform::Ref<platform::Image> _timerFill;

  void SetEnable() override;
  void SetDisable() override;
  void StartTimer();
  void ContinueButtonPressed();
  void SkipButtonPressed();
  void GameOver();

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Ref<templates::Timer> _timer;
};

}  // namespace games::dodadur
