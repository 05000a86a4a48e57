/*
 * Every draw, whole number or float, goes through NextUInt(), so a call added or removed anywhere
 * shifts all later draws of that generator.
 */
#include "platform/util/seeded_random.h"

namespace platform {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIntSeedStream = 54;
}  // namespace

SeededRandom::SeededRandom(int32_t seed) : SeededRandom(uint64_t(uint32_t(seed)), kIntSeedStream) {}

SeededRandom::SeededRandom(uint64_t initState, uint64_t initSeq) {
  inc_ = (initSeq << 1) | 1;
  Step();
  state_ += initState;
  Step();
}

void SeededRandom::Step() { state_ = state_ * kMultiplier + inc_; }

uint32_t SeededRandom::NextUInt() {
  const uint64_t old = state_;
  Step();
  const auto xorShifted = uint32_t(((old >> 18) ^ old) >> 27);
  const auto rot = uint32_t(old >> 59);
  // The mask covers rot 0, where a plain shift by 32 would be undefined: both shifts are then 0
  // and the value stays as it is.
  return (xorShifted >> rot) | (xorShifted << ((32 - rot) & 31));
}

int SeededRandom::Range(int a, int b) {
  // An empty range takes no draw, so the sequence does not advance.
  if (b <= a) return a;
  // Unsigned arithmetic: the span of [INT_MIN, INT_MAX) still fits in 32 bits.
  const uint32_t span = uint32_t(b) - uint32_t(a);
  uint64_t product = uint64_t(NextUInt()) * span;
  auto low = uint32_t(product);
  if (low < span) {
    // Computed only when low < span, as the threshold is below span anyway; span 6 gives 2^32 mod
    // 6 = 4.
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = uint64_t(NextUInt()) * span;
      low = uint32_t(product);
    }
  }
  return int(uint32_t(a) + uint32_t(product >> 32));
}

float SeededRandom::Value() { return float(NextUInt() >> 8) / 16777215.0f; }

float SeededRandom::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace platform
