#pragma once
// One authored arithmetic problem of the Calculator game.
#include <string>

namespace games::calculator {

struct MathProblems {
  std::string text;  // the problem as shown, e.g. "7 × 8 − 40"
  int Answer = 0;    // its correct result; one of the numbers of the answer buttons
};

}  // namespace games::calculator
