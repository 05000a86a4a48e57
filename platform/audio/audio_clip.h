#pragma once
// A sound: 16-bit PCM samples at 44.1 kHz, mono or stereo (interleaved), with a name.
// Clips are owned by the Audio system (Audio::Clip); sources only point at them.
// A clip can be made with its length only and the samples made when they are first read (by
// the device, to play them): timing needs the length alone, so a run without sound never
// synthesises.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;  // frames per second of every clip

  // `samples` are interleaved by channel; `channels` is 1 or 2.
  AudioClip(std::string name, int channels, std::vector<int16_t> samples);
  // A clip of `frames` frames whose samples `make` makes on first read (a clip of the same
  // channels and length).
  AudioClip(std::string name, int channels, int64_t frames, std::function<AudioClip()> make);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  // Interleaved samples, channels() per frame.
  const std::vector<int16_t>& samples() const;
  // Whether the samples exist yet.
  bool samplesMade() const { return !make_; }
  // Number of frames (samples per channel).
  int64_t frames() const { return frames_; }
  // Length in seconds.
  float length() const { return float(double(frames()) / kSampleRate); }

 private:
  std::string name_;
  int channels_;
  int64_t frames_;
  mutable std::vector<int16_t> samples_;
  mutable std::function<AudioClip()> make_;  // until the samples are made
};

}  // namespace platform
