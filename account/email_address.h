#pragma once
// The one check of an e-mail address, shared by the withdraw window, the withdrawal settings
// and the payout relay, so they never disagree on what an address is.
#include <cstddef>
#include <string_view>

namespace account::email_address {

// Matched against the whole text; \w is an ASCII letter, digit or underscore.
inline constexpr const char* kPattern =
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

// The longest address a mail path carries, in characters; the address field holds no more.
inline constexpr size_t kMaxLength = 254;

// Whether `text` is a whole address by kPattern; false for no text. Linear in the text's length.
bool IsValid(std::string_view text);

}  // namespace account::email_address
