/*
 * Builds a clip by moving its name and samples in, then checks their layout in debug builds.
 */
#include "platform/audio/audio_clip.h"

#include <cassert>

namespace platform {

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
  assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
  // With 7 stereo samples frames() would give 3 and leave one over.
  assert(samples_.size() % size_t(channels_) == 0 && "samples must fill whole frames");
}

}  // namespace platform
