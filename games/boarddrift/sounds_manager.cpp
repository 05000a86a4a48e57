/*
 * Gives each clip its own temporary audio source, so sounds can overlap, and applies the sound
 * switch to the listener volume every frame. Play starts a routine that makes the source, waits
 * while it plays and then destroys its object.
 */
#include "games/boarddrift/sounds_manager.h"

#include "platform/audio/audio_listener.h"
#include "platform/object/game_object.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::boarddrift {

Ref<SoundsManager> SoundsManager::instance;
bool SoundsManager::audioEnabled = true;
// The initialiser above runs once per process, so a restart within it needs this hook to turn the
// sound back on.
static bool resetAudio = OnAppRestart([] { SoundsManager::audioEnabled = true; });

void SoundsManager::Awake() { instance = this; }

void SoundsManager::OnDestroy() {
  // A newer manager may already have taken the pointer, and it must keep it.
  if (instance.get() == this) instance = nullptr;
}

void SoundsManager::Update() { AudioListener::SetVolume(audioEnabled ? 1.0f : 0.0f); }

void SoundsManager::Play(const AudioClip* clip) {
  if (clip && baseSource) StartCoroutine(PlayRoutine(clip));
}

Routine SoundsManager::PlayRoutine(const AudioClip* clip) {
  AudioSource* copy = CreateTempSource(*baseSource);
  copy->gameObject().SetName(clip->name() + "_AudioSource");
  copy->gameObject().SetParent(&gameObject(), false);
  copy->clip = clip;
  copy->Play();
  // The source can be destroyed during a wait, so the reference is tested before each use.
  Ref<AudioSource> source = copy;
  while (source && source->isPlaying()) co_await WaitEndOfFrame();
  if (source) Destroy(source->gameObject());
}

void SoundsManager::PlayMenuButtonSound() {
  if (!gameSounds.empty()) Play(gameSounds[0]);
}

AudioSource* SoundsManager::CreateTempSource(const AudioSource& source) {
  GameObject& copy = GameObject::Create(source.gameObject().name(), &gameObject());
  auto& made = copy.AddComponent<AudioSource>();
  made.clip = source.clip;
  made.volume = source.volume;
  return &made;
}

}  // namespace games::boarddrift
