#pragma once
// MainMenu: the first menu of a scene, with its swaying title; opens the credits, the settings
// and the store page.
#include "games/templates/veduvuzazo/menu_copy.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace games::veduvuzazo {

class MainMenu : public Menu {
 public:
  platform::Ref<platform::Button> _creditButton, _rateButton, _settingsButton;
  platform::Ref<platform::GameObject> _title;

  void SetEnable() override;
  void SetDisable() override;
  void CreditButtonPressed();
  void RateButtonPressed();
  void SettingsButtonPressed();

 protected:
  void Start() override;
};

}  // namespace games::veduvuzazo
