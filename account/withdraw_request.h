#pragma once
// The withdrawal request mail: the text the app sends and the reading of a received one at the
// payout desk, kept together so the two always agree on the format.
#include <string>
#include <string_view>

#include "platform/util/result.h"

namespace account::withdraw_request {

inline constexpr const char* kSubject = "Withdraw request";

// The six lines of the body ("\n" line feeds, none at the end): the typed address, the balance
// as "$" + its general format, a line of one space, the sign-in e-mail, a line of one space, and
// the stored money text.
std::string Body(const std::string& address, float balance, const std::string& playerEmail,
                 const std::string& moneyText);

// The Message-ID (without angle brackets) of the mail of request `id`: "withdraw-ID@game-hub".
std::string MessageId(const std::string& id);

// What a request mail carries.
struct Request {
  std::string id;  // the request id of its Message-ID header; "" when it has none of ours
  std::string address;
  std::string balanceText;  // as written after "Money: $"
  std::string playerEmail;
  std::string moneyText;
};

// Reads a raw received mail (headers, a blank line, the body; CRLF or LF line endings; the body
// as sent, or in Base64 transfer encoding). A failure saying why when the mail is not a request.
platform::Result<Request> Parse(std::string_view rawMail);

}  // namespace account::withdraw_request
