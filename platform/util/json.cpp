#include "platform/util/json.h"

namespace platform {
namespace {

// The deepest nesting of arrays and objects, skipping the contents of strings.
int NestingDepth(std::string_view text, int stopAbove) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    // Brackets inside a string do not count, so ["[["] has depth 1.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > stopAbove) return deepest;
    } else if (c == ']' || c == '}') {
      // A stray closer can take the depth below zero; the parser then rejects the text at that
      // closer.
      --depth;
    }
  }
  return deepest;
}

// Builds the value as nlohmann's own parser does, but keeps the first error (a parse error, a
// number out of range) instead of throwing it: the page's build runs without exceptions.
class ErrorKeepingBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  ErrorKeepingBuilder(nlohmann::json& result, std::string& error)
      : json_sax_dom_parser(result, false), error_(error) {}

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& e) {
    error_ = e.what();
    return false;
  }

 private:
  std::string& error_;
};

}  // namespace

Result<nlohmann::json> ParseJson(std::string_view text, int maxDepth) {
  if (NestingDepth(text, maxDepth) > maxDepth)
    return Fail("nested deeper than " + std::to_string(maxDepth) + " levels");
  nlohmann::json value;
  std::string error;
  ErrorKeepingBuilder builder(value, error);
  if (!nlohmann::json::sax_parse(text, &builder)) return Fail(error);
  return value;
}

}  // namespace platform
