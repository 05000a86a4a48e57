#pragma once
// The pause panel: the game stands still while it shows; a sound switch, resume and home.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace games::boarddrift {

class PauseGUI : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> soundButton;
  platform::PictureRef soundEnabledImage, soundDisabledImage;
  float timeScaleBeforePause = 1;

  // Remembers the time scale, stops time and shows the panel.
  void Activate();
  // Sets the time scale and hides the panel.
  void Deactivate(float newTimeScale);
  void OnCloseButtonClick();
  // Music fades out, time runs again and the scene is loaded afresh.
  void onHomeButtonClick();
  void OnSoundButtonClick();

 protected:
  void Update() override;
};

}  // namespace games::boarddrift
