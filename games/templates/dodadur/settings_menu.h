#pragma once
// SettingsMenu: the music and effects switches with their icons, the privacy link and the ad
// choices (the ad-consent scene).
#include "games/templates/dodadur/menu_copy.h"
#include "games/templates/dodadur/menu_data.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace games::dodadur {

class SettingsMenu : public Menu {
 public:
  platform::Ref<platform::Button> _adsButton, _privacyButton, _backButton, _musicButton, _sfxButton;
  int _GDPRSceneIndex = 0;  // the ad-consent scene
  MenuData _data;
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

 protected:
  void Start() override;
};

}  // namespace games::dodadur
