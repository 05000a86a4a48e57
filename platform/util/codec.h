#pragma once
// The cipher and text encoding of stored secrets (the money text): AES-256 in ECB mode with
// ISO 10126 padding, and standard Base64. Every failure is nullopt; nothing throws and nothing
// here logs, so keys and plain texts never reach the log.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/util/bytes.h"

namespace platform::codec {

// AES-256-ECB of `plain` with a 32-byte key. ISO 10126 padding: 1 to 16 bytes are appended (a
// whole block when the length is already a multiple of 16), random except the last, which holds
// their count. Two encryptions of the same text therefore differ. nullopt for a key that is not
// 32 bytes or a failure of the cipher or the random source.
std::optional<Bytes> AesEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain);
// The reverse: drops as many trailing bytes as the last one says, without looking at the others.
// nullopt for a wrong key size, an empty input or one that is not whole blocks, or a last byte of
// 0 or above 16 (the usual sign of a wrong key).
std::optional<Bytes> AesDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipher);

// `bytes` bytes from the system's random source as lowercase hexadecimal (two characters a
// byte), for ids no one can guess; nullopt when the source fails.
std::optional<std::string> RandomHex(size_t bytes);

// Standard Base64 (RFC 4648 alphabet, "=" fill, no line breaks).
std::string Base64Encode(std::span<const uint8_t> bytes);
// Strict reverse: nullopt for characters outside the alphabet, spaces, a length that is not a
// multiple of 4, or "=" anywhere but the last one or two places.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace platform::codec
