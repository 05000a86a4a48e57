#pragma once
// A withdrawal request as the relay receives it (POST /withdrawals): reading its JSON strictly,
// and the checks it must pass before anything is stored or mailed.
#include <optional>
#include <string>
#include <string_view>

#include "platform/util/result.h"

namespace app::relay {

struct Withdrawal {
  std::string id;           // 32 lowercase hexadecimal characters, chosen by the app
  std::string address;      // the payout address the player typed
  std::string balance;      // the balance in the general number format ("12.5")
  std::string moneyText;    // the stored money text of that balance
  std::string playerEmail;  // the sign-in e-mail, or "null"
};

// Whether `id` is a request id: 32 lowercase hexadecimal characters.
bool IsRequestId(std::string_view id);

// Reads a request body: one JSON object of exactly the five string fields "id", "address",
// "balance", "moneyText" and "playerEmail" (no other field, none twice), with a valid id.
// A failure with the reason (for the answer) otherwise.
platform::Result<Withdrawal> ParseWithdrawal(std::string_view body);

// Success when a parsed request may be paid, else why the relay refuses it: the address must
// match the app's pattern, the sign-in e-mail be one line of text, the money text hold exactly
// the stated balance under the money key, and that balance be at least $10.
platform::Result<> CheckPayable(const Withdrawal& request);

}  // namespace app::relay
