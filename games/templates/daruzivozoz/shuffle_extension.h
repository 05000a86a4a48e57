#pragma once
// In-place shuffle: each position i in turn swaps with a position drawn uniformly from i to the
// end (the shared random source).
#include <utility>
#include <vector>

#include "platform/util/random.h"

namespace games::daruzivozoz::ShuffleExtension {

template <class T>
void Shuffle(std::vector<T>& list) {
  const int n = int(list.size());
  for (int i = 0; i < n; ++i)
    std::swap(list[size_t(i)], list[size_t(platform::Random::Range(i, n))]);
}

}  // namespace games::daruzivozoz::ShuffleExtension
