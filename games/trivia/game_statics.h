#pragma once
// The settings keys of the trivia game.

namespace games::trivia {

struct GameStatics {
  // Index of the next question to ask (default 0).
  static constexpr const char* CURRENT_QUIZ_INDEX = "current_quiz_index";
  // Right answers ever (default 0); its absence marks a first run.
  static constexpr const char* RIGHT_ANSWER = "right_answer";
  // Wrong answers ever (default 0).
  static constexpr const char* WRONG_ANSWER = "wrong_answer";
  // Lifelines left (3 each on a first run).
  static constexpr const char* FIFTY_LIFELINE_COUNT = "fifty_lifeline_count";
  static constexpr const char* AUDIENCE_POLL_LIFELINE_COUNT = "audience_poll_lifeline_count";
  static constexpr const char* SKIP_LIFELINE_COUNT = "skip_lifeline_count";
};

}  // namespace games::trivia
