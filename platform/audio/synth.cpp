#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::synth {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;

using Buffer = std::vector<float>;  // one channel, float samples around 0

enum class Wave { Sine, Triangle, Square, Saw };

// One note or sweep. The frequency glides exponentially from `from` to `to`; the envelope rises
// linearly over `attack`, falls exponentially at `decay` per second and closes with a short
// ramp so no note ends in a click.
struct Tone {
  double start = 0;     // seconds into the clip
  double duration = 0;  // seconds
  double from = 440;    // Hz at the start
  double to = 440;      // Hz at the end
  Wave wave = Wave::Sine;
  double gain = 1;
  double attack = 0.003;  // seconds
  double decay = 0;       // 1/s; 0 holds the level
};

// Noise through a one-pole low-pass whose cutoff glides from `from` to `to` Hz; the other fields
// are those of Tone.
struct Noise {
  double start = 0;
  double duration = 0;
  double from = 4000;
  double to = 4000;
  double gain = 1;
  double attack = 0.002;
  double decay = 0;
};

double Oscillate(Wave wave, double phase) {  // phase in cycles, [0, 1)
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Square:
      return phase < 0.5 ? 1 : -1;
    case Wave::Saw:
      return 2 * phase - 1;
  }
  return 0;
}

// `fall` is the exponential decay reached so far (kept by the caller, one multiply a frame).
double Envelope(double t, double duration, double attack, double fall) {
  const double release = std::min(0.008, duration / 2);
  double level = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  level *= fall;
  if (t > duration - release) level *= std::max(0.0, (duration - t) / release);
  return level;
}

// Adds value(i) at frame start + i of `out`; with `wrap` the frames past the end continue at the
// start, which is what makes a loop seamless.
template <class Sample>
void Mix(Buffer& out, double start, double duration, bool wrap, Sample value) {
  const int64_t first = std::llround(start * kRate);
  const int64_t count = std::llround(duration * kRate);
  const int64_t size = int64_t(out.size());
  for (int64_t i = 0; i < count; ++i) {
    int64_t at = first + i;
    if (at >= size) {
      if (!wrap) break;
      at %= size;
    }
    out[size_t(at)] += float(value(i));
  }
}

void Add(Buffer& out, const Tone& tone, bool wrap = false) {
  const double glide = std::pow(tone.to / tone.from, 1 / (tone.duration * kRate));
  const double fallStep = std::exp(-tone.decay / kRate);
  double phase = 0, frequency = tone.from, fall = 1;
  Mix(out, tone.start, tone.duration, wrap, [&](int64_t i) {
    const double v = tone.gain * Envelope(double(i) / kRate, tone.duration, tone.attack, fall) *
                     Oscillate(tone.wave, phase);
    phase += frequency / kRate;
    phase -= std::floor(phase);
    frequency *= glide;
    fall *= fallStep;
    return v;
  });
}

void Add(Buffer& out, const Noise& noise, bool wrap = false) {
  const double count = noise.duration * kRate;
  const double fallStep = std::exp(-noise.decay / kRate);
  uint32_t state = 0x9e3779b9u;  // fixed seed: the same noise every run
  double low = 0, fall = 1;
  Mix(out, noise.start, noise.duration, wrap, [&](int64_t i) {
    state ^= state << 13;  // xorshift32
    state ^= state >> 17;
    state ^= state << 5;
    const double white = double(state) / 2147483648.0 - 1;
    const double cutoff = noise.from + (noise.to - noise.from) * double(i) / count;
    low += (1 - std::exp(-kTwoPi * cutoff / kRate)) * (white - low);
    const double v = noise.gain * Envelope(double(i) / kRate, noise.duration, noise.attack, fall);
    fall *= fallStep;
    return v * low;
  });
}

Buffer Silence(double seconds) { return Buffer(size_t(std::llround(seconds * kRate)), 0.0f); }

// Scales the channels together so their loudest sample reaches `peak` (of full scale) and
// interleaves them into 16-bit samples.
AudioClip Finish(const char* name, const std::vector<Buffer>& channels, float peak) {
  float loudest = 0;
  for (auto& c : channels)
    for (float s : c) loudest = std::max(loudest, std::abs(s));
  const float scale = loudest > 0 ? peak * 32767 / loudest : 0;
  const size_t frames = channels.front().size();
  std::vector<int16_t> samples(frames * channels.size());
  for (size_t f = 0; f < frames; ++f)
    for (size_t c = 0; c < channels.size(); ++c)
      samples[f * channels.size() + c] = int16_t(std::lround(channels[c][f] * scale));
  return AudioClip(name, int(channels.size()), std::move(samples));
}

AudioClip FinishMono(const char* name, const Buffer& b) { return Finish(name, {b}, 0.8f); }

double Note(int midi) { return 440 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace

AudioClip Click() {
  Buffer b = Silence(0.03);
  Add(b, Tone{.duration = 0.03, .from = 2200, .to = 1500, .attack = 0.001, .decay = 140});
  Add(b, Noise{.duration = 0.012, .from = 7000, .to = 3000, .gain = 0.4, .decay = 200});
  return FinishMono("click", b);
}

AudioClip Pop() {
  Buffer b = Silence(0.09);
  Add(b, Tone{.duration = 0.09, .from = 320, .to = 960, .attack = 0.002, .decay = 35});
  return FinishMono("pop", b);
}

AudioClip Coin() {
  Buffer b = Silence(0.43);
  Add(b, Tone{.duration = 0.08,
              .from = Note(83),
              .to = Note(83),
              .wave = Wave::Square,
              .gain = 0.5,
              .decay = 8});
  Add(b, Tone{.start = 0.08,
              .duration = 0.35,
              .from = Note(88),
              .to = Note(88),
              .wave = Wave::Square,
              .gain = 0.5,
              .decay = 9});
  Add(b, Tone{.start = 0.08,
              .duration = 0.35,
              .from = Note(100),
              .to = Note(100),
              .gain = 0.2,
              .decay = 12});
  return FinishMono("coin", b);
}

AudioClip Whoosh() {
  Buffer b = Silence(0.4);
  Add(b, Noise{.duration = 0.4, .from = 400, .to = 2800, .attack = 0.16, .decay = 6});
  return FinishMono("whoosh", b);
}

AudioClip Success() {
  Buffer b = Silence(0.9);
  const int rise[] = {72, 76, 79};  // C5 E5 G5, then C6 held over E5 and G5
  for (int i = 0; i < 3; ++i)
    Add(b, Tone{.start = 0.1 * i,
                .duration = 0.12,
                .from = Note(rise[i]),
                .to = Note(rise[i]),
                .wave = Wave::Triangle,
                .decay = 4});
  for (int midi : {84, 76, 79})
    Add(b, Tone{.start = 0.3,
                .duration = 0.6,
                .from = Note(midi),
                .to = Note(midi),
                .wave = Wave::Triangle,
                .gain = midi == 84 ? 1.0 : 0.45,
                .decay = 3.5});
  return FinishMono("success", b);
}

AudioClip Failure() {
  Buffer b = Silence(0.65);
  Add(b, Tone{.duration = 0.25, .from = 220, .to = 196, .wave = Wave::Saw, .decay = 2});
  Add(b,
      Tone{.start = 0.25, .duration = 0.4, .from = 185, .to = 147, .wave = Wave::Saw, .decay = 3});
  return FinishMono("failure", b);
}

AudioClip Jump() {
  Buffer b = Silence(0.18);
  Add(b,
      Tone{
          .duration = 0.18, .from = 280, .to = 720, .wave = Wave::Square, .gain = 0.6, .decay = 9});
  return FinishMono("jump", b);
}

AudioClip Hit() {
  Buffer b = Silence(0.16);
  Add(b, Tone{.duration = 0.16, .from = 160, .to = 55, .attack = 0.001, .decay = 22});
  Add(b, Noise{.duration = 0.06, .from = 3000, .to = 800, .gain = 0.7, .decay = 40});
  return FinishMono("hit", b);
}

AudioClip Tick() {
  Buffer b = Silence(0.05);
  Add(b, Tone{.duration = 0.05, .from = 1500, .to = 1500, .attack = 0.001, .decay = 90});
  Add(b, Tone{.duration = 0.03,
              .from = 3000,
              .to = 3000,
              .wave = Wave::Triangle,
              .gain = 0.2,
              .attack = 0.001,
              .decay = 150});
  return FinishMono("tick", b);
}

AudioClip Music() {
  constexpr double kBeat = 0.5;  // 120 beats a minute
  constexpr double kBar = 4 * kBeat;
  // I - vi - IV - V in C: root, third and fifth of each chord.
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int arpeggio[8] = {0, 1, 2, 3, 2, 1, 0, 1};  // chord tones; 3 is the root an octave up
  Buffer pad = Silence(4 * kBar), pluck = Silence(4 * kBar), low = Silence(4 * kBar);
  for (int bar = 0; bar < 4; ++bar) {
    const auto& chord = chords[bar];
    const double at = bar * kBar;
    // Every part is added with wrap, so tails ringing past the last bar sound at the first.
    for (int midi : chord)
      Add(pad,
          Tone{.start = at,
               .duration = kBar + 0.3,
               .from = Note(midi),
               .to = Note(midi),
               .gain = 0.16,
               .attack = 0.25,
               .decay = 0.5},
          true);
    for (int step = 0; step < 8; ++step) {
      const int i = arpeggio[step];
      const int midi = (i == 3 ? chord[0] + 12 : chord[i]) + 12;
      Add(pluck,
          Tone{.start = at + step * kBeat / 2,
               .duration = 0.45,
               .from = Note(midi),
               .to = Note(midi),
               .wave = Wave::Triangle,
               .gain = 0.32,
               .decay = 7},
          true);
    }
    for (int beat : {0, 2}) {
      const double f = Note(chord[0] - 12);
      Add(low,
          Tone{.start = at + beat * kBeat,
               .duration = 0.9,
               .from = f,
               .to = f,
               .wave = Wave::Triangle,
               .gain = 0.5,
               .attack = 0.01,
               .decay = 2.5},
          true);
      Add(low,
          Tone{.start = at + beat * kBeat,
               .duration = 0.15,
               .from = 120,
               .to = 50,
               .gain = 0.5,
               .attack = 0.002,
               .decay = 20},
          true);
    }
  }
  // Pad a little to the left, the arpeggio a little to the right, the bass in the middle.
  Buffer left = low, right = low;
  for (size_t i = 0; i < left.size(); ++i) {
    left[i] += 0.8f * pad[i] + 0.55f * pluck[i];
    right[i] += 0.55f * pad[i] + 0.8f * pluck[i];
  }
  return Finish("music", {left, right}, 0.5f);
}

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {"click", 1, 0.03, Click},  {"pop", 1, 0.09, Pop},        {"coin", 1, 0.43, Coin},
      {"whoosh", 1, 0.4, Whoosh}, {"success", 1, 0.9, Success}, {"failure", 1, 0.65, Failure},
      {"jump", 1, 0.18, Jump},    {"hit", 1, 0.16, Hit},        {"tick", 1, 0.05, Tick},
      {"music", 2, 8.0, Music},
  };
  return recipes;
}

}  // namespace platform::synth
