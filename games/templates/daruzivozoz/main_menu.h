#pragma once
// MainMenu: the first menu of a scene, with the music and sound-effects switches and their icons;
// opens the credits, the settings and the store page.
#include "games/templates/daruzivozoz/menu_copy.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace games::daruzivozoz {

class MainMenu : public Menu {
 public:
  platform::Ref<platform::Button> _creditButton, _rateButton, _musicButton, _sfxButton,
      _settingsButton;
  platform::PictureRef _sfxTrue, _sfxFalse, _musicTrue, _musicFalse;
  bool _sfxState = true, _musicState = true;  // true: on

  void HandleCreditButtonPressed();
  void HandleRateButtonPressed();
  void HandleMusicButtonPressed();
  void HandleSfxButtonPressed();
  void HandleSettingsButtonPressed();
  // Reads both stored switches and sets both icons.
  void SetButtonIconToggle();
  void ToggleIconMusic();
  void ToggleIconSFX();

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Ref<platform::Image> _musicButtonImage, _sfxButtonImage;
};

}  // namespace games::daruzivozoz
