#pragma once
// Daruz Ivozoz's sound player: its music and five effects. Besides the shared one-shot "Sound"
// object it plays effects on temporary "Sound" objects of their own, at a volume, which go
// when their clip ends.
#include "games/templates/sound_player.h"
#include "platform/math/vec.h"

namespace games::daruzivozoz {

enum class AudioType { BUTTON = 0, JUMP = 1, STAR = 2, COLORCHANGE = 3, DIE = 4 };

class SoundManager : public templates::SoundPlayer {
 public:
  // Layout values: the effect clips.
  const platform::AudioClip *_clickClip = nullptr, *_jumpClip = nullptr, *_starClip = nullptr,
                            *_changeColorClip = nullptr, *_deathClip = nullptr;

  // Plays one effect on the shared "Sound" object (nothing while effects are off).
  void PlayAudio(AudioType type) { PlayEffect(GetClip(type)); }
  // Plays one effect on a new "Sound" object at _fxVolume x `volume` (clamped to 0..1); the
  // object is destroyed after the clip's length.
  void PlayAudio(AudioType type, float volume);
  // Plays one effect at a world position at _fxVolume x `volume` (clamped to 0..1).
  void PlayAudio(AudioType type, platform::Vec3 position, float volume);
  const platform::AudioClip* GetClip(AudioType type) const;
};

}  // namespace games::daruzivozoz
