// The trivia question list, read the way the trivia scene reads its text resource.
#include "fuzz/fuzz_support.h"
#include "games/trivia/trivia_database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::log::SetQuiet(true);
  games::trivia::TriviaDatabase db;
  auto loaded = db.Load(fuzz::Text(data, size));
  // A list that is taken has a letter for every entry; a refused one is left empty.
  for (const auto& entry : db.triviaObjects)
    if (!games::trivia::AnswerButtonIndex(entry.answer)) __builtin_trap();
  if (!loaded && !db.triviaObjects.empty()) __builtin_trap();
  return 0;
}
