#pragma once
// The trivia game's sound player: plays each effect once on the first of its voices that is
// free, and not at all while sound is off or every voice is busy.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::trivia {

// The effect clips, set in the layout (a missing one plays nothing).
struct GameSounds {
  const platform::AudioClip* CommonUIClick = nullptr;
  const platform::AudioClip* SlideEffect = nullptr;
  const platform::AudioClip* RightAnswer = nullptr;
  const platform::AudioClip* WrongAnswer = nullptr;
  const platform::AudioClip* PanelPopUp = nullptr;
  const platform::AudioClip* WonEffect = nullptr;
  const platform::AudioClip* LostEffect = nullptr;
  const platform::AudioClip* ButtonScaleDown = nullptr;
  const platform::AudioClip* PercentageScaleUp = nullptr;
};

// The sound on/off flag, set in the layout.
struct GameSettings {
  bool is_sound_enabled = true;

  bool SoundStatus() const { return is_sound_enabled; }
  void SetSoundStatus(bool on) { is_sound_enabled = on; }
};

class SoundManager : public platform::Behaviour {
 public:
  // The trivia sound player of the scene, set when it is created.
  static platform::Ref<SoundManager> Instance;

  // Layout values: the voices in the order they are tried, the clips and the flag.
  std::vector<platform::Ref<platform::AudioSource>> audioSources;
  GameSounds gameSounds;
  GameSettings gameSettings;

  // Each plays the clip of its name.
  void CommonUIClick() { PlayOnce(gameSounds.CommonUIClick); }
  void SlideEffect() { PlayOnce(gameSounds.SlideEffect); }
  void RightAnswer() { PlayOnce(gameSounds.RightAnswer); }
  void WrongAnswer() { PlayOnce(gameSounds.WrongAnswer); }
  void PanelPopUp() { PlayOnce(gameSounds.PanelPopUp); }
  void WonEffect() { PlayOnce(gameSounds.WonEffect); }
  void LostEffect() { PlayOnce(gameSounds.LostEffect); }
  void ButtonScaleDown() { PlayOnce(gameSounds.ButtonScaleDown); }
  void PercentageScaleUp() { PlayOnce(gameSounds.PercentageScaleUp); }

 protected:
  void Awake() override;

 private:
  // Plays `clip` on the first voice that is not playing; dropped when all are, or sound is off.
  void PlayOnce(const platform::AudioClip* clip);
};

}  // namespace games::trivia
