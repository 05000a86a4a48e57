/*
 * Forwards the free functions to one shared generator, so replaying a run after InitState takes
 * the same calls in the same order.
 */
#include "platform/util/random.h"

#include <random>

#include "platform/util/seeded_random.h"

namespace platform::Random {
namespace {
SeededRandom& source() {
  static SeededRandom s{std::random_device{}(), std::random_device{}()};
  return s;
}
}  // namespace

void InitState(int32_t seed) { source() = SeededRandom(seed); }
int Range(int a, int b) { return source().Range(a, b); }
float Range(float a, float b) { return source().Range(a, b); }
float value() { return source().Value(); }

}  // namespace platform::Random
