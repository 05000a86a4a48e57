/*
 * Turns calls on a source into voices held by the Audio system; the source keeps no playback
 * position itself. Starting a sound brings that system up, while stopping, pausing and queries
 * only use one that exists. Voices point back at their source, so disabling or destroying it must
 * end them.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/object/game_object.h"
#include "platform/scene/application.h"
#include "platform/util/log.h"

namespace platform {
namespace {
Audio& audio() { return Engine::Current().Get<Audio>(); }
// Without making the system: a source that never played need not bring one up.
Audio* existingAudio() { return Engine::Exists() ? Engine::Current().system<Audio>() : nullptr; }
}  // namespace

AudioSource::~AudioSource() {
  if (Audio* a = existingAudio()) a->Stop(*this, false);
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  log::Warning("Audio: cannot play on the disabled or inactive source of " + name());
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  // Dropping the earlier own-clip voice first leaves OwnVoice at most one to find.
  audio().Stop(*this, true);
  audio().Start(*this, *clip, 1, false, loop);
}

void AudioSource::Stop() {
  if (Audio* a = existingAudio()) a->Stop(*this, false);
}

void AudioSource::Pause() {
  if (Audio* a = existingAudio()) a->SetPaused(*this, true);
}

void AudioSource::UnPause() {
  if (Audio* a = existingAudio()) a->SetPaused(*this, false);
}

bool AudioSource::isPlaying() const {
  Audio* a = existingAudio();
  return a && a->HasVoice(*this, false);
}

// A paused clip still reports its position: frame 22050 gives 0.5.
float AudioSource::time() const {
  Audio* a = existingAudio();
  auto* v = a ? a->OwnVoice(*this) : nullptr;
  return v ? float(double(v->position) / AudioClip::kSampleRate) : 0.0f;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  // The scale multiplies the source's volume, so 0.5 on a source at 0.8 sounds at 0.4.
  audio().Start(*this, *oneShot, volumeScale, true, false);
}

void AudioSource::PlayClipAtPoint(const AudioClip* clip, Vec3 position, float volume) {
  if (!clip || Application::Unwatched()) return;  // a sound nobody hears needs no object
  auto& object = GameObject::Create("One shot audio");
  object.transform().SetPosition(position);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = clip;
  source.volume = volume;
  source.Play();
  // PollInput destroys the object once its source has no voice, even if Play() started none.
  audio().DestroyWhenSilent(source);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
