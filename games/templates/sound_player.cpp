/*
 * Loads the music and effects switches from the preferences at start and writes each flip back at
 * once. Music goes through the source set from outside, stopped and started anew each time, while
 * effects share one source of their own.
 */
#include "games/templates/sound_player.h"

#include "platform/store/prefs.h"

using namespace platform;

namespace games::templates {

bool SoundPlayer::StoredOn(const char* key) { return Prefs::GetInt(key, 0) == 0; }

void SoundPlayer::Start() {
  _fxEnable = StoredOn(kSfxStateKey);
  _musicEnable = StoredOn(kMusicStateKey);
  if (_musicEnable) PlayBackgroundMusic(_bgMusicClip);
}

void SoundPlayer::PlayBackgroundMusic(const AudioClip* clip) {
  if (!_bgMusicSource) return;
  _bgMusicSource->Stop();
  _bgMusicSource->clip = clip;
  _bgMusicSource->volume = _musicVolume;
  _bgMusicSource->Play();
}

void SoundPlayer::UpdateMusic() {
  if (_musicEnable)
    PlayBackgroundMusic(_bgMusicClip);
  else if (_bgMusicSource)
    _bgMusicSource->Stop();
}

void SoundPlayer::ToggleMusic(bool& state) {
  _musicEnable = !_musicEnable;
  UpdateMusic();
  state = _musicEnable;
  // Stored inverted: switching off writes 1, which StoredOn reads back as false.
  Prefs::SetInt(kMusicStateKey, _musicEnable ? 0 : 1);
}

void SoundPlayer::ToggleFX(bool& state) {
  _fxEnable = !_fxEnable;
  state = _fxEnable;
  Prefs::SetInt(kSfxStateKey, _fxEnable ? 0 : 1);
}

void SoundPlayer::PlayEffect(const AudioClip* clip) {
  if (!_fxEnable) return;
  // The first effect played while the switch is on creates the object and its source; later
  // effects reuse both.
  if (!oneShotObject) {
    GameObject& o = GameObject::Create("Sound");
    oneShotObject = o;
    oneShotAudioSource = o.AddComponent<AudioSource>();
  }
  if (!oneShotAudioSource) return;
  oneShotAudioSource->volume = _fxVolume;
  oneShotAudioSource->PlayOneShot(clip);
}

}  // namespace games::templates
