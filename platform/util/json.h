#pragma once
// JSON from outside the app (remote configuration, content lists) is parsed here, with limits:
// a document nested deeper than `maxDepth` is refused before it is parsed, so no input can
// exhaust the stack of the parser or of the value's destructor.
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/util/result.h"

namespace platform {

inline constexpr int kMaxJsonDepth = 64;

// The document, or a failure saying why ("nested deeper than 64 levels", the parser's message
// with its position).
Result<nlohmann::json> ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace platform
