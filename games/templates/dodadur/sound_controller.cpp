/*
 * Maps each effect type to its clip field, which PlayAudio then plays.
 */
#include "games/templates/dodadur/sound_controller.h"

namespace games::dodadur {

const platform::AudioClip* SoundController::GetClip(AudioType type) const {
  switch (type) {
    case AudioType::JUMP:
      return _jump;
    case AudioType::LANDING:
      return _landing;
    case AudioType::GAMEOVER:
      return _gameover;
  }
  // Reached only by a value outside the enum.
  return nullptr;
}

}  // namespace games::dodadur
