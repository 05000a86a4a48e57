#pragma once
// Doda Dur's sound player: its music and its three effects.
#include "games/templates/sound_player.h"

namespace games::dodadur {

enum class AudioType { JUMP = 0, LANDING = 1, GAMEOVER = 2 };

class SoundController : public templates::SoundPlayer {
 public:
  // Layout values: the effect clips.
  const platform::AudioClip *_jump = nullptr, *_landing = nullptr, *_gameover = nullptr;

  // Plays one effect (nothing while effects are off or for a type without a clip).
  void PlayAudio(AudioType type) { PlayEffect(GetClip(type)); }
  const platform::AudioClip* GetClip(AudioType type) const;
};

}  // namespace games::dodadur
