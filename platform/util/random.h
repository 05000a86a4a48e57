#pragma once
// The engine's shared random source for every unseeded draw. It starts from an unpredictable seed;
// tests and the app's --seed option fix it with InitState so a run can be replayed.
#include <cstdint>

namespace platform::Random {

// Restarts the shared source as SeededRandom(seed).
void InitState(int32_t seed);
// Uniform int in [a, b); returns a when b <= a.
int Range(int a, int b);
// Float between a and b, both included.
float Range(float a, float b);
// Float in [0, 1], both included.
float value();

}  // namespace platform::Random
