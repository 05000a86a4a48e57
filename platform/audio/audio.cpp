#include "platform/audio/audio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/object/game_object.h"
#include "platform/scene/application.h"
#include "platform/scene/time.h"
#include "platform/util/log.h"

namespace platform {

Audio::~Audio() { output_.Close(); }

// --- clips -----------------------------------------------------------------------------------

namespace {

// The built-in clips depend on nothing but the code, so each is kept once per process to its
// end: an app restarted in the same process (tests, the simulator's starts) does not make them
// again. Their samples are synthesised when a device first plays them (tens of milliseconds
// for the music), so opening a scene or playing without sound costs none of it.
const AudioClip& BuiltInClip(const synth::Recipe& recipe) {
  static std::map<std::string, std::unique_ptr<AudioClip>> made;
  auto& slot = made[recipe.name];
  if (!slot) {
    const int64_t frames = std::llround(recipe.seconds * AudioClip::kSampleRate);
    slot = std::make_unique<AudioClip>(recipe.name, recipe.channels, frames, recipe.make);
  }
  return *slot;
}

}  // namespace

const AudioClip* Audio::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
  for (const auto& recipe : synth::Recipes())
    if (name == recipe.name) return &BuiltInClip(recipe);
  log::Warning("Audio: no clip named " + name);
  return nullptr;
}

const AudioClip& Audio::Clip(const std::string& name, const std::function<AudioClip()>& make) {
  auto& slot = clips_[name];
  if (!slot) slot = std::make_unique<AudioClip>(make());
  return *slot;
}

// --- device ----------------------------------------------------------------------------------

void Audio::SetSilent(bool silent) {
  silent_ = silent;
  triedOpen_ = false;
  if (!silent) return;
  for (auto& v : voices_) v.channel = -1;
  output_.Close();
}

bool Audio::OpenDevice() {
  triedOpen_ = true;
  return !silent_ && output_.Open();
}

// --- listener --------------------------------------------------------------------------------

void Audio::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  for (auto& v : voices_) output_.SetVolume(v.channel, EffectiveVolume(v));
}

float Audio::EffectiveVolume(const Voice& v) const {
  return std::clamp(v.source->volume * v.volumeScale, 0.0f, 1.0f) * listenerVolume_;
}

// --- voices ----------------------------------------------------------------------------------

std::vector<Audio::VoiceInfo> Audio::voices() const {
  std::vector<VoiceInfo> out;
  for (auto& v : voices_)
    out.push_back({v.source, v.clip, v.oneShot, v.paused, v.channel, EffectiveVolume(v),
                   float(double(v.position) / AudioClip::kSampleRate)});
  return out;
}

int Audio::FreeChannel() const {
  std::array<bool, MixerOutput::kChannels> taken{};
  for (auto& v : voices_)
    if (v.channel >= 0) taken[size_t(v.channel)] = true;
  // Prefer a channel whose last sound has fully died out: the mixer may still be playing the
  // last milliseconds of a voice that the frame clock already ended.
  int fallback = -1;
  for (int c = 0; c < MixerOutput::kChannels; ++c) {
    if (taken[size_t(c)]) continue;
    if (!output_.sounding(c)) return c;
    if (fallback < 0) fallback = c;
  }
  return fallback;
}

void Audio::Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot,
                  bool loop) {
  if (!triedOpen_) OpenDevice();
  Voice v{&source, &clip, volumeScale, oneShot, loop};
  // Every channel taken: the voice still runs its course, unheard.
  if (output_.open()) v.channel = FreeChannel();
  if (v.channel >= 0) {
    output_.SetVolume(v.channel, EffectiveVolume(v));
    output_.Play(v.channel, clip, loop);
  }
  voices_.push_back(v);
}

void Audio::End(Voice& v) {
  output_.Halt(v.channel);
  v.channel = -1;
}

void Audio::Stop(const AudioSource& source, bool ownClipOnly) {
  std::erase_if(voices_, [&](Voice& v) {
    if (v.source != &source || (ownClipOnly && v.oneShot)) return false;
    End(v);
    return true;
  });
}

void Audio::SetPaused(const AudioSource& source, bool paused) {
  for (auto& v : voices_) {
    if (v.source != &source || v.paused == paused) continue;
    v.paused = paused;
    output_.SetPaused(v.channel, paused);
  }
}

const Audio::Voice* Audio::OwnVoice(const AudioSource& source) const {
  for (auto& v : voices_)
    if (v.source == &source && !v.oneShot) return &v;
  return nullptr;
}

bool Audio::HasVoice(const AudioSource& source, bool countPaused) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
    return v.source == &source && (countPaused || !v.paused);
  });
}

void Audio::DestroyWhenSilent(AudioSource& source) { temporaries_.emplace_back(source); }

void Audio::PollInput() {
  // Out of sight the device falls silent with the rest of the app, and goes on where it was.
  if (Application::InFront() != inFront_) {
    inFront_ = !inFront_;
    for (const Voice& v : voices_)
      if (!v.paused) output_.SetPaused(v.channel, !inFront_);
  }
  const int64_t advance = std::llround(double(Time::unscaledDeltaTime()) * AudioClip::kSampleRate);
  std::erase_if(voices_, [&](Voice& v) {
    // OnDisable normally ends them; this also covers a source switched off before its OnEnable
    // ever ran (deactivated while its scene was still being built).
    if (!v.source->isActiveAndEnabled()) {
      End(v);
      return true;
    }
    if (v.paused) return false;
    v.position += advance;
    const int64_t frames = v.clip->frames();
    if (v.position < frames) return false;
    if (v.loop && frames > 0) {
      v.position %= frames;
      return false;
    }
    End(v);
    return true;
  });
  for (auto& v : voices_) output_.SetVolume(v.channel, EffectiveVolume(v));
  std::erase_if(temporaries_, [&](const Ref<AudioSource>& r) {
    AudioSource* s = r.get();
    if (!s) return true;
    if (HasVoice(*s, true)) return false;
    Destroy(s->gameObject());
    return true;
  });
}

}  // namespace platform
