/*
 * Builds a clip either from finished samples or from a stated length and a function that the first
 * samples() call runs.
 */
#include "platform/audio/audio_clip.h"

#include <cassert>

namespace platform {

// The frame count is read before the move empties `samples`, because frames_ is declared ahead of
// samples_; 88200 stereo samples give 44100 frames.
AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      frames_(int64_t(samples.size()) / channels),
      samples_(std::move(samples)) {
  assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
  assert(samples_.size() % size_t(channels_) == 0 && "samples must fill whole frames");
}

AudioClip::AudioClip(std::string name, int channels, int64_t frames,
                     std::function<AudioClip()> make)
    : name_(std::move(name)), channels_(channels), frames_(frames), make_(std::move(make)) {
  assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
}

const std::vector<int16_t>& AudioClip::samples() const {
  if (make_) {
    AudioClip made = make_();
    assert(made.channels_ == channels_ && made.frames_ == frames_ && "the clip it was said to be");
    samples_ = std::move(made.samples_);
    // An empty make_ marks the samples as made, so later calls skip the synthesis.
    make_ = nullptr;
  }
  return samples_;
}

}  // namespace platform
