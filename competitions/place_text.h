#pragma once
// The place texts of the tournaments and the weekly competition.
#include <string>

namespace competitions {

// The number followed by its English suffix: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 112th.
std::string NumbertoPlaceFormat(int num);

}  // namespace competitions
