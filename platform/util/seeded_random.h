#pragma once
// The deterministic generator behind every seeded draw (generated names, opponents, tournaments):
// the same seed gives the same sequence on every device and in every version, so never change
// the algorithm, the seeding or the way draws are taken from it.
//
// Algorithm: PCG32 (O'Neill's "PCG-XSH-RR 64/32"). A 64-bit linear congruential state
//   state' = state * 6364136223846793005 + inc      (inc odd, mod 2^64)
// and each output is taken from the old state:
//   x   = uint32(((old >> 18) ^ old) >> 27)
//   rot = old >> 59
//   out = rotate_right(x, rot)
//
// Seeding from (initstate, initseq), as the reference pcg32_srandom_r does:
//   state = 0; inc = (initseq << 1) | 1; step; state += initstate; step.
// Seeding from a 32-bit int seed: initstate = the seed's 32 bits as an unsigned number
// (zero-extended, so -1 gives 0xffffffff), initseq = 54. Seed 42 so gives the reference demo
// stream (42, 54): 0xa15c02b7, 0x7b47f409, 0xba1d3330, ...
#include <cstdint>

namespace platform {

class SeededRandom {
 public:
  // The stream of a 32-bit seed (see above).
  explicit SeededRandom(int32_t seed);
  // The reference seeding with a full 64-bit start state and stream selector.
  SeededRandom(uint64_t initState, uint64_t initSeq);

  // Next raw 32-bit output.
  uint32_t NextUInt();
  // Uniform int in [a, b); returns a when b <= a. Lemire's multiply-and-reject: the high 32 bits
  // of NextUInt() * (b - a), redrawing while the low 32 bits fall below 2^32 mod (b - a), so every
  // value has exactly the same number of raw outputs behind it.
  int Range(int a, int b);
  // Uniform float in [0, 1], both ends included: the top 24 bits of NextUInt() divided by
  // 2^24 - 1 (a correctly rounded single-precision division, so identical everywhere).
  float Value();
  // a + (b - a) * Value(): a float between a and b, both included.
  float Range(float a, float b);

 private:
  void Step();

  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace platform
