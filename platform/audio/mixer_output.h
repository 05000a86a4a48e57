#pragma once
// The sound device, through SDL_mixer (loaded on first open): opens it, converts each clip to the
// device's format once, and plays clips on numbered channels. It knows nothing of sources; Audio
// decides what plays on which channel and when it ends.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"

struct Mix_Chunk;

namespace platform {

struct MixerLibrary;

class MixerOutput {
 public:
  static constexpr int kChannels = 32;  // sounds that can be heard at once

  MixerOutput() = default;
  ~MixerOutput() { Close(); }
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  // Opens the device (44.1 kHz, 16-bit, stereo, or what it offers). False, with a warning in the
  // log, when there is none.
  bool Open();
  // Stops everything and closes the device; converted clips are dropped.
  void Close();
  bool open() const { return open_; }

  // Plays `clip` from its start on `channel`, replacing what played there. The clip must outlive
  // the output (Audio owns both).
  void Play(int channel, const AudioClip& clip, bool loop);
  void Halt(int channel);
  void SetPaused(int channel, bool paused);
  // Channel volume, 0..1.
  void SetVolume(int channel, float volume);
  // The channel volume as the mixer holds it, 0..1.
  float volume(int channel) const;
  // True while the mixer still outputs the channel (it may run a little behind the frame clock).
  bool sounding(int channel) const;

 private:
  Mix_Chunk* Chunk(const AudioClip& clip);

  struct Converted {
    std::vector<uint8_t> bytes;  // the samples in the device's format; the chunk points here
    Mix_Chunk* chunk = nullptr;
  };
  std::unordered_map<const AudioClip*, Converted> chunks_;
  const MixerLibrary* mix_ = nullptr;  // set while open
  bool open_ = false;
};

}  // namespace platform
