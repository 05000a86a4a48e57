#pragma once
// SettingsMenu: the privacy link and the ad choices (the ad-consent scene, behind the loading
// menu).
#include "games/templates/daruzivozoz/menu_copy.h"
#include "games/templates/daruzivozoz/menu_data.h"
#include "platform/routine/routine.h"
#include "platform/ui/button.h"

namespace games::daruzivozoz {

class SettingsMenu : public Menu {
 public:
  platform::Ref<platform::Button> _adsButton, _policyButton, _backButton;
  PolicyDataSO _policyData;

  void SetEnable() override;
  void HandlePolicyButtonPressed();
  void HandleBackButtonPressed();
  void HandleAdsButtonPressed();
  // Loads the ad-consent scene in the background, replacing this one.
  platform::Routine LoadGDPRAsyncScene();

 protected:
  void Start() override;
};

}  // namespace games::daruzivozoz
