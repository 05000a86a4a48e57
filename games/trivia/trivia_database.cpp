/*
 * Parses the question list and checks all of it before handing any of it out. Load reads the
 * entries into a local list, using ReadMember for the texts and AnswerButtonIndex to check the
 * answer, and the first problem ends the reading with a message. The member list is cleared first
 * and filled last, so a caller finds a full list or none.
 */
#include "games/trivia/trivia_database.h"

#include <array>

#include "platform/util/json.h"

namespace games::trivia {

namespace {

using Json = nlohmann::json;

// "entry 3 ("What is ...")", so a refusal points at the line to mend.
std::string EntryName(size_t index, const TriviaObject& entry) {
  std::string name = "entry " + std::to_string(index);
  if (!entry.question.empty()) name += " (\"" + entry.question + "\")";
  return name;
}

// The member `key` of `record` into `field`; missing leaves it empty. False when it is there
// but not a text.
bool ReadMember(const Json& record, const char* key, std::string& field) {
  auto it = record.find(key);
  if (it == record.end()) return true;
  // A member that is present as null or a number is refused, unlike a missing one.
  if (!it->is_string()) return false;
  field = it->get<std::string>();
  return true;
}

}  // namespace

std::optional<int> AnswerButtonIndex(std::string_view letter) {
  static constexpr std::array<std::string_view, 4> kLetters{"A", "B", "C", "D"};
  // The match is exact: "c" or "C " gives nothing.
  for (size_t i = 0; i < kLetters.size(); ++i)
    if (letter == kLetters[i]) return int(i);
  return std::nullopt;
}

platform::Result<> TriviaDatabase::Load(std::string_view json) {
  using platform::Fail;
  triviaObjects.clear();
  // RegisterTriviaScene passes an empty text when the resource is missing, so that case gets its
  // own message.
  if (json.empty()) return Fail("there is no question list");
  platform::Result<Json> parsed = platform::ParseJson(json);
  if (!parsed) return Fail("the question list is not JSON (" + parsed.error() + ")");
  const Json& root = *parsed;
  if (!root.is_object()) return Fail("the question list is not a JSON object");
  auto list = root.find("triviaObjects");
  if (list != root.end() && !list->is_array()) return Fail("\"triviaObjects\" is not an array");

  std::vector<TriviaObject> read;
  if (list != root.end()) {
    for (const Json& record : *list) {
      TriviaObject entry;
      // Accepted entries are appended one by one, so the size is the current index, counted from
      // 0.
      size_t index = read.size();
      if (!record.is_object()) return Fail("entry " + std::to_string(index) + " is not an object");
      // The question is read first so that EntryName can quote it when a later member fails.
      for (auto [key, field] : {std::pair{"question", &entry.question},
                                {"A", &entry.A},
                                {"B", &entry.B},
                                {"C", &entry.C},
                                {"D", &entry.D},
                                {"answer", &entry.answer}})
        if (!ReadMember(record, key, *field))
          return Fail(EntryName(index, entry) + ": \"" + key + "\" is not a text");
      // This also catches a missing answer, which ReadMember left empty.
      if (!AnswerButtonIndex(entry.answer))
        return Fail(EntryName(index, entry) + ": the answer is \"" + entry.answer +
                    "\"; it must be A, B, C or D");
      read.push_back(std::move(entry));
    }
  }
  if (read.empty()) return Fail("the question list is empty");
  triviaObjects = std::move(read);
  return {};
}

}  // namespace games::trivia
