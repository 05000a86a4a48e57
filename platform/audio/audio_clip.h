#pragma once
// A sound: 16-bit PCM samples at 44.1 kHz, mono or stereo (interleaved), with a name.
// Clips are owned by the Audio system (Audio::Clip); sources only point at them.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;  // frames per second of every clip

  // `samples` are interleaved by channel; `channels` is 1 or 2.
  AudioClip(std::string name, int channels, std::vector<int16_t> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  // Interleaved samples, channels() per frame.
  const std::vector<int16_t>& samples() const { return samples_; }
  // Number of frames (samples per channel).
  int64_t frames() const { return int64_t(samples_.size()) / channels_; }
  // Length in seconds.
  float length() const { return float(double(frames()) / kSampleRate); }

 private:
  std::string name_;
  int channels_;
  std::vector<int16_t> samples_;
};

}  // namespace platform
