#pragma once
// Board Drift's sounds: one-shot clips on temporary copies of a base source, the menu button
// sound, the star sound, and the sound switch (all sound off when `audioEnabled` is false).
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::boarddrift {

class SoundsManager : public platform::Behaviour {
 public:
  static platform::Ref<SoundsManager> instance;
  // True at the start of the app, not stored.
  static bool audioEnabled;

  platform::Ref<platform::AudioSource> baseSource;
  std::vector<const platform::AudioClip*> gameSounds;  // the first is the menu button sound
  platform::Ref<platform::AudioSource> DiamondSound;

  // Plays `clip` on a temporary copy of the base source, removed once it ends.
  void Play(const platform::AudioClip* clip);
  void PlayMenuButtonSound();
  // The sound source of a fresh copy of `source`'s object.
  platform::AudioSource* CreateTempSource(const platform::AudioSource& source);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  platform::Routine PlayRoutine(const platform::AudioClip* clip);
};

}  // namespace games::boarddrift
