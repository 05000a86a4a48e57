#pragma once
// SettingsMenu: the music and effects switches with their icons, the privacy button and the ad
// choices (the ad-consent scene).
#include "games/templates/veduvuzazo/menu_copy.h"
#include "games/templates/veduvuzazo/menu_data.h"
#include "platform/render/picture.h"
#include "platform/routine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace games::veduvuzazo {

class SettingsMenu : public Menu {
 public:
  platform::Ref<platform::Button> _adsButton, _privacyButton, _backButton, _musicButton, _sfxButton;
  PolicyDataSO _data;
  platform::Ref<platform::Image> _sfxImage, _MusicImage;
  platform::PictureRef _iconTrue, _iconFalse;
  bool _sfxState = true, _musicState = true;

  void SetEnable() override;
  void SetButtonIconToggle();
  void ToggleIconMusic();
  void ToggleIconSFX();
  void MusicButtonPressed();
  void SfxButtonPressed();
  void PrivacyPolicyButtonPressed();
  void BackButtonPressed();
  void AdsButtonPressed();
  // Loads the ad-consent scene in the background, replacing this one.
  platform::Routine LoadGDPRAsyncScene();

 protected:
  void Start() override;
};

}  // namespace games::veduvuzazo
