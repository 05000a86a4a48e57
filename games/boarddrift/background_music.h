#pragma once
// One music source that plays through scene reloads: the first BackgroundMusic survives scene
// changes, later ones destroy their own objects. Fades take 0.5 s.
#include "platform/audio/audio_source.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::boarddrift {

class BackgroundMusic : public platform::Behaviour {
 public:
  static BackgroundMusic* instance() { return instance_.get(); }

  platform::Ref<platform::AudioSource> bgMusicAudiosource;
  float currentVolume = 1;

  // Plays unless it already plays.
  void PlayMusic();
  // Fades in from 0 to currentVolume (inOut true) or out to 0 over 0.5 s.
  void FadeMusic(bool inOut);

  static constexpr float kFadeSeconds = 0.5f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine Fade(bool inOut);

  static platform::Ref<BackgroundMusic> instance_;
  platform::RoutineHandle fade_;
};

}  // namespace games::boarddrift
