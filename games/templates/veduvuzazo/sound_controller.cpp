/*
 * Maps an effect type to its clip for PlayAudio.
 */
#include "games/templates/veduvuzazo/sound_controller.h"

namespace games::veduvuzazo {

const platform::AudioClip* SoundController::GetClip(AudioType type) const {
  switch (type) {
    case AudioType::JUMP:
      return _jump;
    case AudioType::NORMALSCORE:
      return _normalScore;
    case AudioType::SWISHSCORE:
      return _swishScore;
    case AudioType::GAMEOVER:
      return _gameover;
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return nullptr;
}

}  // namespace games::veduvuzazo
