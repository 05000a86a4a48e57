// The question list: members read by name, lists that cannot be played refused with the entry
// named, and the shipped list's shape.
#include "games/trivia/trivia_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using games::trivia::AnswerButtonIndex;
using games::trivia::TriviaDatabase;

TEST(TriviaDatabaseTest, ReadsMembersByNameAndLeavesMissingOnesEmpty) {
  TriviaDatabase db;
  // The first entry has its members out of order. The second lacks C and D, and unknown members
  // stand both at the top level and inside an entry; none of this may make Load fail.
  ASSERT_TRUE(db.Load(R"({"extra": 1, "triviaObjects": [
      {"answer": "D", "D": "four", "question": "Q1", "A": "one", "C": "three", "B": "two"},
      {"question": "Q2", "A": "yes", "B": "no", "answer": "A", "note": "ignored"}]})"));
  ASSERT_EQ(db.triviaObjects.size(), 2u);
  const auto& first = db.triviaObjects[0];
  EXPECT_EQ(first.question, "Q1");
  // Joining the four texts checks in one comparison that each landed in its own member.
  EXPECT_EQ(first.A + first.B + first.C + first.D, "onetwothreefour");
  EXPECT_EQ(first.answer, "D");
  EXPECT_EQ(db.triviaObjects[1].C, "");
  EXPECT_EQ(db.triviaObjects[1].D, "");
}

TEST(TriviaDatabaseTest, LetterTable) {
  EXPECT_EQ(AnswerButtonIndex("A"), 0);
  EXPECT_EQ(AnswerButtonIndex("B"), 1);
  EXPECT_EQ(AnswerButtonIndex("C"), 2);
  EXPECT_EQ(AnswerButtonIndex("D"), 3);
  // The letter must match exactly: no case folding, no trimming and no reading of just the first
  // character.
  for (const char* other : {"", "a", "E", "AB", " A"})
    EXPECT_FALSE(AnswerButtonIndex(other)) << other;
}

TEST(TriviaDatabaseTest, ListsThatCannotBePlayedAreRefusedNamingTheEntry) {
  constexpr const char* kGood =
      R"({"question": "Fine?", "A": "a", "B": "b", "C": "c", "D": "d", "answer": "B"})";
  // `reason` is only a fragment that the error has to contain, so the rest of the message can
  // change freely.
  struct Case {
    std::string json;
    std::string reason;
  };
  const std::string good = kGood;
  // Entries are numbered from 0, so a bad entry after one good one is entry 1, and after two it is
  // entry 2. The question is quoted when the entry has one. The last case nests 5000 arrays, which
  // must come back as an ordinary error instead of exhausting the stack.
  const Case cases[] = {
      {"", "no question list"},
      {"{\"triviaObjects\": [", "not JSON"},
      {"[]", "not a JSON object"},
      {"{}", "empty"},
      {R"({"triviaObjects": []})", "empty"},
      {R"({"triviaObjects": {}})", "not an array"},
      {R"({"triviaObjects": [)" + good + R"(, {"question": "Which?", "answer": "E"}]})",
       "entry 1 (\"Which?\"): the answer is \"E\"; it must be A, B, C or D"},
      {R"({"triviaObjects": [{"question": "Low?", "answer": "c"}]})", "entry 0 (\"Low?\")"},
      {R"({"triviaObjects": [)" + good + "," + good + R"(, {"A": "x"}]})",
       "entry 2: the answer is \"\""},
      {R"({"triviaObjects": [{"question": "Num?", "A": 4, "answer": "A"}]})",
       "entry 0 (\"Num?\"): \"A\" is not a text"},
      {R"({"triviaObjects": [7]})", "entry 0 is not an object"},
      {R"({"triviaObjects": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
       "nested deeper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    TriviaDatabase db;
    db.triviaObjects.resize(3);  // an earlier list does not survive a refused one
    auto loaded = db.Load(c.json);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find(c.reason), std::string::npos) << loaded.error();
    EXPECT_TRUE(db.triviaObjects.empty());
  }
}

// Lower case, so "Capital?" and "capital?" count as one question.
std::string Folded(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // bytes outside ASCII become where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

TEST(TriviaDatabaseTest, ShippedListIsLongWellFormedAndSpreadOverTheLetters) {
  // If the file can't be opened, the text stays empty and Load refuses it, so the assertion below
  // fails with a reason.
  std::ifstream in(HUB_SOURCE_DIR "/resources/trivia-questions.json");
  std::stringstream text;
  text << in.rdbuf();
  TriviaDatabase db;
  auto loaded = db.Load(text.str());
  ASSERT_TRUE(loaded) << loaded.error();
  const size_t count = db.triviaObjects.size();
  EXPECT_GE(count, 150u);

  std::set<std::string> questions;
  // Right answers counted per letter. Each count must lie within 2 of a quarter of the list,
  // rounded down: 150 questions give 37, so 35 to 39 pass.
  std::array<int, 4> byLetter{};
  for (const auto& entry : db.triviaObjects) {
    SCOPED_TRACE(entry.question);
    EXPECT_FALSE(entry.question.empty());
    EXPECT_TRUE(questions.insert(Folded(entry.question)).second) << "asked twice";
    // A set drops duplicates, so a size of 4 means that all the options differ.
    std::set<std::string> options{entry.A, entry.B, entry.C, entry.D};
    EXPECT_EQ(options.size(), 4u) << "four different answers";
    EXPECT_FALSE(options.count("")) << "an empty answer";
    // Load has already refused answers other than A to D, so the index is present here.
    byLetter[*AnswerButtonIndex(entry.answer)] += 1;
  }
  // Guessing one letter every time must not pay.
  for (int letter = 0; letter < 4; ++letter)
    EXPECT_LE(std::abs(byLetter[letter] - int(count) / 4), 2) << "letter " << letter;
}

}  // namespace
