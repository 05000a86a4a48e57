#pragma once
// Raw byte buffers for files and ciphers, and their plain-text views.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

// The bytes of a text (UTF-8 stays UTF-8).
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
// The text of some bytes, unchanged.
inline std::string ToText(std::span<const uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace platform
