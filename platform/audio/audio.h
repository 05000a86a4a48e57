#pragma once
// The sound system: owns the clips, keeps the list of sounding voices and drives the device.
// Reach it with Engine::Current().Get<Audio>(); games talk to AudioSource and AudioListener.
//
// Playback is timed by the frame loop, not by the device: at the start of each frame every voice
// moves on by the real length of that frame, and a voice past the end of its clip (unless it
// loops) is over. So isPlaying(), time() and the cleanup of temporary sources behave the same
// with a sound card, with SDL's dummy driver (CI) and with no device at all (headless), and
// tests that step frames see exact results. The device only renders what the voices say.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_output.h"
#include "platform/object/ref.h"
#include "platform/scene/engine.h"

namespace platform {

class AudioSource;

class Audio : public EngineSystem {
 public:
  Audio() = default;
  ~Audio() override;

  // --- clips (made once, owned here for the engine's life) ---------------------------------

  // The built-in clip of this name ("click", "pop", "coin", "whoosh", "success", "failure",
  // "jump", "hit", "tick", "music"; see synth.h), made once per process. Unknown names give
  // nullptr and a warning.
  const AudioClip* Clip(const std::string& name);
  // The clip of this name, made by `make` on first use (for sounds a game synthesises itself).
  const AudioClip& Clip(const std::string& name, const std::function<AudioClip()>& make);

  // --- device --------------------------------------------------------------------------------

  // No-sound mode: everything plays and ends on time, but the device is never opened (the app
  // shell sets it for --headless). Turning it on closes an open device.
  void SetSilent(bool silent);
  bool silent() const { return silent_; }
  // Opens the device now instead of at the first sound. False when silent or there is no device
  // (then sounds play without being heard).
  bool OpenDevice();
  bool deviceOpen() const { return output_.open(); }

  // --- listener ------------------------------------------------------------------------------

  // Volume of everything heard, 0..1 (default 1).
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  // --- what sounds now, for tests and diagnostics ---------------------------------------------

  struct VoiceInfo {
    const AudioSource* source;
    const AudioClip* clip;
    bool oneShot;  // from PlayOneShot, not the source's own clip
    bool paused;
    int channel;   // mixer channel, -1 when not heard (silent, or every channel taken)
    float volume;  // source volume x one-shot scale x listener volume, 0..1
    float time;    // seconds into the clip
  };
  std::vector<VoiceInfo> voices() const;

  // Start of the frame: voices move on by the frame's real length; finished ones end; volumes
  // follow their sources; temporary sources that fell silent are destroyed.
  // Moves the voices on by the frame's length; silences the device while the app is out of sight.
  void PollInput() override;

 private:
  friend class AudioSource;
  struct Voice {
    AudioSource* source;
    const AudioClip* clip;
    float volumeScale;
    bool oneShot;
    bool loop;
    bool paused = false;
    int64_t position = 0;  // frames into the clip
    int channel = -1;
  };

  // --- called by AudioSource ---
  void Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot,
             bool loop);
  // Ends the source's voices: all of them, or only its own clip.
  void Stop(const AudioSource& source, bool ownClipOnly);
  void SetPaused(const AudioSource& source, bool paused);
  // The voice of the source's own clip, or nullptr.
  const Voice* OwnVoice(const AudioSource& source) const;
  bool HasVoice(const AudioSource& source, bool countPaused) const;
  // The source's object is destroyed once the source falls silent.
  void DestroyWhenSilent(AudioSource& source);

  int FreeChannel() const;
  float EffectiveVolume(const Voice& v) const;
  void End(Voice& v);

  // Clips are declared before the output so the device closes before they go.
  std::map<std::string, std::unique_ptr<AudioClip>> clips_;
  MixerOutput output_;
  std::vector<Voice> voices_;
  std::vector<Ref<AudioSource>> temporaries_;
  float listenerVolume_ = 1;
  bool silent_ = false;
  bool triedOpen_ = false;  // the device is opened at most once unless asked again
  bool inFront_ = true;     // the app was in front at the last frame (Application::InFront)
};

}  // namespace platform
