#pragma once
// SoundPlayer: what the template games' sound players share. It plays the game's music and its
// one-shot effects and keeps the two switches, stored under keys every template game reads, so
// switching music off in one game switches it off in the others. Each game's player derives from
// it with its own AudioType table (dodadur::SoundController, ...).
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace games::templates {

class SoundPlayer : public platform::Behaviour {
 public:
  // Settings keys (ints): 1 = off, 0 or absent = on; any value but 0 reads as off.
  static constexpr const char* kMusicStateKey = "musicState";
  static constexpr const char* kSfxStateKey = "sfxState";

  // Layout values.
  float _musicVolume = 1;
  float _fxVolume = 1;
  platform::Ref<platform::AudioSource> _bgMusicSource;  // loops or not as it is set
  const platform::AudioClip* _bgMusicClip = nullptr;

  // Flips the music switch (the music restarts from its beginning when it comes on), stores it
  // and hands the new value back through `state`.
  void ToggleMusic(bool& state);
  // Flips the effects switch, stores it and hands it back; effects playing go on to their end.
  void ToggleFX(bool& state);

  bool musicEnabled() const { return _musicEnable; }
  bool fxEnabled() const { return _fxEnable; }
  // Whether a stored switch reads as on.
  static bool StoredOn(const char* key);

 protected:
  void Start() override;
  // Plays an effect once on the "Sound" object, overlapping earlier ones (nothing while off).
  void PlayEffect(const platform::AudioClip* clip);

 private:
  void UpdateMusic();
  void PlayBackgroundMusic(const platform::AudioClip* clip);

  bool _musicEnable = true;
  bool _fxEnable = true;
  platform::Ref<platform::GameObject> oneShotObject;
  platform::Ref<platform::AudioSource> oneShotAudioSource;
};

// A scene's sound player of class T on a new object `name`, with a looping music source for
// `music`, at the template games' volumes (music 0.45, effects 0.8).
template <class T>
T& BuildSoundPlayer(const std::string& name, const platform::AudioClip* music) {
  auto& o = platform::GameObject::Create(name);
  auto& source = o.AddComponent<platform::AudioSource>();
  source.loop = true;
  auto& sound = o.AddComponent<T>();
  sound._bgMusicSource = source;
  sound._bgMusicClip = music;
  sound._musicVolume = 0.45f;
  sound._fxVolume = 0.8f;
  return sound;
}

}  // namespace games::templates
