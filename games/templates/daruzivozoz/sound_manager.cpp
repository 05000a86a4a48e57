/*
 * Turns an effect type into its clip and plays it at a chosen volume, either on a throwaway object
 * or at a point in the world. Both overloads do nothing while effects are off.
 */
#include "games/templates/daruzivozoz/sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace games::daruzivozoz {

const AudioClip* SoundManager::GetClip(AudioType type) const {
  switch (type) {
    case AudioType::BUTTON:
      return _clickClip;
    case AudioType::JUMP:
      return _jumpClip;
    case AudioType::STAR:
      return _starClip;
    case AudioType::COLORCHANGE:
      return _changeColorClip;
    case AudioType::DIE:
      return _deathClip;
  }
  // Reached only by a value outside the five types; callers must expect null.
  return nullptr;
}

void SoundManager::PlayAudio(AudioType type, float volume) {
  if (!fxEnabled()) return;
  const AudioClip* clip = GetClip(type);
  GameObject& o = GameObject::Create("Sound");
  auto& source = o.AddComponent<AudioSource>();
  // With _fxVolume 0.5, a volume of 3 gives 1.5 and plays at 1.
  source.volume = mathf::Clamp01(_fxVolume * volume);
  source.PlayOneShot(clip);
  // Without a clip the delay is 0, so no silent object lingers.
  Destroy(o, clip ? clip->length() : 0);
}

void SoundManager::PlayAudio(AudioType type, Vec3 position, float volume) {
  if (!fxEnabled()) return;
  if (const AudioClip* clip = GetClip(type))
    AudioSource::PlayClipAtPoint(clip, position, mathf::Clamp01(_fxVolume * volume));
}

}  // namespace games::daruzivozoz
