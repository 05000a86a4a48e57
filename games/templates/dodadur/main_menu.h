#pragma once
// MainMenu: the first menu of a scene, with its pulsing hint to slide; opens the credits, the
// settings and the store page.
#include "games/templates/dodadur/menu_copy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace games::dodadur {

class MainMenu : public Menu {
 public:
  platform::Ref<platform::Button> _creditButton, _rateButton, _settingsButton;
  platform::Ref<platform::GameObject> _tutorial;  // pulses while the menu shows

  void SetEnable() override;
  void SetDisable() override;
  void CreditButtonPressed();
  void RateButtonPressed();
  void SettingsButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::dodadur
