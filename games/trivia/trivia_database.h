#pragma once
// The question list of the trivia game, read from its JSON text:
//   {"triviaObjects": [{"question": "...", "A": "...", "B": "...", "C": "...", "D": "...",
//                       "answer": "C"}, ...]}
// Members are matched by name and a missing one leaves its field empty. A list that cannot be
// played (not JSON, no questions, an answer other than "A" to "D") is refused when it is read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/util/result.h"

namespace games::trivia {

struct TriviaObject {
  std::string question;
  std::string A, B, C, D;  // shown on answer buttons 0 to 3
  std::string answer;      // "A", "B", "C" or "D"
};

// The button index of an answer letter: "A" -> 0, "B" -> 1, "C" -> 2, "D" -> 3; nothing for any
// other text.
std::optional<int> AnswerButtonIndex(std::string_view letter);

class TriviaDatabase {
 public:
  std::vector<TriviaObject> triviaObjects;

  // Reads `json` into the list, replacing it. On a list that cannot be played the list is left
  // empty and the failure says why, naming the entry at fault.
  platform::Result<> Load(std::string_view json);
};

}  // namespace games::trivia
