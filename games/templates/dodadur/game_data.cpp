/*
 * Draws one platform material at random, with equal chances.
 */
#include "games/templates/dodadur/game_data.h"

#include <cstddef>

#include "platform/util/random.h"

namespace games::dodadur {

platform::Material GameData::GetRandomMaterial() const {
  if (_platMats.empty()) return {};
  // The upper bound is exclusive: four materials give indices 0 to 3.
  return _platMats[size_t(platform::Random::Range(0, int(_platMats.size())))];
}

}  // namespace games::dodadur
