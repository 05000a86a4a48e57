#include "platform/util/json.h"

namespace platform {
namespace {

// The deepest nesting of arrays and objects, skipping the contents of strings.
int NestingDepth(std::string_view text, int stopAbove) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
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
      --depth;
    }
  }
  return deepest;
}

}  // namespace

Result<nlohmann::json> ParseJson(std::string_view text, int maxDepth) {
  if (NestingDepth(text, maxDepth) > maxDepth)
    return Fail("nested deeper than " + std::to_string(maxDepth) + " levels");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // parse errors, numbers out of range
    return Fail(e.what());
  }
}

}  // namespace platform
