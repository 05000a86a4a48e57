#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

using namespace platform;

namespace {

double Rms(const AudioClip& c) {
  double sum = 0;
  for (int16_t s : c.samples()) sum += double(s) * s;
  return std::sqrt(sum / double(c.samples().size())) / 32768;
}

int Peak(const AudioClip& c) {
  int peak = 0;
  for (int16_t s : c.samples()) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

// The largest jump between neighbouring frames of one channel within 10 ms of either end.
int LargestStepNearTheEnds(const AudioClip& c, int channel) {
  const auto& s = c.samples();
  const size_t n = size_t(c.channels()), frames = size_t(c.frames()), window = 441;
  int largest = 0;
  for (size_t f = 1; f < frames; ++f) {
    if (f > window && f < frames - window) continue;
    largest =
        std::max(largest, std::abs(s[f * n + size_t(channel)] - s[(f - 1) * n + size_t(channel)]));
  }
  return largest;
}

}  // namespace

TEST(Synth, EveryBuiltInClipHasItsLengthAndIsHeard) {
  const std::map<std::string, std::pair<float, int>> expected = {
      {"click", {0.03f, 1}},  {"pop", {0.09f, 1}},     {"coin", {0.43f, 1}}, {"whoosh", {0.4f, 1}},
      {"success", {0.9f, 1}}, {"failure", {0.65f, 1}}, {"jump", {0.18f, 1}}, {"hit", {0.16f, 1}},
      {"tick", {0.05f, 1}},   {"music", {8.0f, 2}},
  };
  ASSERT_EQ(synth::Recipes().size(), expected.size());
  for (const auto& recipe : synth::Recipes()) {
    SCOPED_TRACE(recipe.name);
    AudioClip clip = recipe.make();
    ASSERT_TRUE(expected.contains(recipe.name));
    auto [seconds, channels] = expected.at(recipe.name);
    EXPECT_EQ(clip.name(), recipe.name);
    EXPECT_EQ(clip.channels(), channels);
    // The length and channels the recipe states, which built-in clips have before synthesis.
    EXPECT_EQ(clip.frames(), std::llround(recipe.seconds * AudioClip::kSampleRate));
    EXPECT_EQ(clip.channels(), recipe.channels);
    EXPECT_NEAR(clip.length(), seconds, 1.0f / AudioClip::kSampleRate);
    EXPECT_GT(Rms(clip), 0.02);  // clearly audible, not a few stray samples
    EXPECT_GT(Peak(clip), 10000);
    EXPECT_LT(Peak(clip), 32767);  // normalised below full scale: no clipping
  }
}

TEST(Synth, EffectsStartAndEndWithoutAClick) {
  for (const auto& recipe : synth::Recipes()) {
    if (std::string(recipe.name) == "music") continue;
    SCOPED_TRACE(recipe.name);
    AudioClip clip = recipe.make();
    EXPECT_LT(std::abs(clip.samples().front()), 2000);
    EXPECT_LT(std::abs(clip.samples().back()), 200);
  }
}

TEST(Synth, MusicLoopsWithoutASeam) {
  AudioClip music = synth::Music();
  const auto& s = music.samples();
  for (int ch = 0; ch < 2; ++ch) {
    // Jumping from the last frame back to the first is no bigger a step than those around it.
    const int seam = std::abs(s[size_t(ch)] - s[s.size() - 2 + size_t(ch)]);
    EXPECT_LE(seam, LargestStepNearTheEnds(music, ch)) << "channel " << ch;
  }
  // Notes ringing past the end are carried over to the start, so the loop never starts silent.
  EXPECT_NE(s[0], 0);
}
