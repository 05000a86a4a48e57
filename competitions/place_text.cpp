/*
 * Chooses the ordinal suffix by the last digit, unless the last two digits are 11, 12 or 13.
 */
#include "competitions/place_text.h"

namespace competitions {

std::string NumbertoPlaceFormat(int num) {
  const char* suffix = "th";
  if (num % 10 == 1 && num % 100 != 11)
    suffix = "st";
  else if (num % 10 == 2 && num % 100 != 12)
    suffix = "nd";
  else if (num % 10 == 3 && num % 100 != 13)
    suffix = "rd";
  return std::to_string(num) + suffix;
}

}  // namespace competitions
