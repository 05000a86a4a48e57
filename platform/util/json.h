#pragma once
// JSON from outside the app (remote configuration, content lists) is parsed here, with limits:
// a document nested deeper than `maxDepth` is refused before it is parsed, so no input can
// exhaust the stack of the parser or of the value's destructor.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kMaxJsonDepth = 64;

// The document, or nullopt with `error` saying why ("nested deeper than 64 levels", the
// parser's message with its position).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error,
                                        int maxDepth = kMaxJsonDepth);

}  // namespace platform
