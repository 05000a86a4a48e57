#pragma once
// Veduvu Zazo's sound player: its music and four effects.
#include "games/templates/sound_player.h"

namespace games::veduvuzazo {

enum class AudioType { JUMP = 0, NORMALSCORE = 1, SWISHSCORE = 2, GAMEOVER = 3 };

class SoundController : public templates::SoundPlayer {
 public:
  // Layout values: the effect clips.
  const platform::AudioClip *_jump = nullptr, *_normalScore = nullptr, *_swishScore = nullptr,
                            *_gameover = nullptr;

  // Plays one effect (nothing while effects are off or for a type without a clip).
  void PlayAudio(AudioType type) { PlayEffect(GetClip(type)); }
  const platform::AudioClip* GetClip(AudioType type) const;
};

}  // namespace games::veduvuzazo
