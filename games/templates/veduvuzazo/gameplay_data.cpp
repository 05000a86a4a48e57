/*
 * Picks a random hoop template from a list, or an empty template when the list has none.
 */
#include "games/templates/veduvuzazo/gameplay_data.h"

#include "platform/util/random.h"

namespace games::veduvuzazo {

// The result refers into the list, so it holds only while that list is unchanged. Two entries give
// Range(0, 2), index 0 or 1.
const platform::Template& GameplayData::Draw(const std::vector<platform::Template>& list) {
  static const platform::Template none;
  return list.empty() ? none : list[size_t(platform::Random::Range(0, int(list.size())))];
}

}  // namespace games::veduvuzazo
