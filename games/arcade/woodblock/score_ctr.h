#pragma once
// The pop-ups of a placement that cleared lines: the bonus and a word for how many lines went,
// rising and fading at the centre of the cleared blocks.
#include <string>

#include "platform/math/vec.h"
#include "platform/object/behaviour.h"

namespace games::woodblock {

class ScoreCtr : public platform::Behaviour {
 public:
  // Seconds a pop-up shows.
  static constexpr float kShowSeconds = 0.9f;

  // Shows "+bonus" and the word for `lines` at `at` (design units from this object's centre).
  void ShowText(int bonus, int lines, platform::Vec2 at);
  // The word for a placement that cleared `lines` lines.
  static std::string Grade(int lines);
};

}  // namespace games::woodblock
