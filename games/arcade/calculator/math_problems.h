#pragma once
// One authored arithmetic problem of the Calculator game.
#include <string>

struct MathProblems {
  std::string text;  // the problem as shown, e.g. "7 × 8 − 40"
  int Answer = 0;    // its correct result; one of the numbers of the answer buttons
};
