#include "app/relay/withdrawal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "account/email_address.h"
#include "account/profile_ui.h"
#include "core/main_manager.h"
#include "platform/util/format.h"

namespace app::relay {
namespace {

constexpr std::array<const char*, 5> kFields{"id", "address", "balance", "moneyText",
                                             "playerEmail"};
// Longer than any address, balance or money text the app sends.
constexpr size_t kMaxFieldBytes = 512;

bool IsOneLine(std::string_view text) {
  return !text.empty() && std::none_of(text.begin(), text.end(),
                                       [](unsigned char c) { return c < ' ' || c == 127; });
}

// The balance the request states; NaN when it is not a number.
float StatedBalance(const Withdrawal& request) {
  float balance = NAN;
  if (!platform::ParseFloat(request.balance, balance)) return NAN;
  return balance;
}

}  // namespace

bool IsRequestId(std::string_view id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

platform::Result<Withdrawal> ParseWithdrawal(std::string_view body) {
  using platform::Fail;
  // The parser keeps the last of two equal keys; a request must not say two things at once.
  bool repeated = false;
  std::set<std::string> keys;
  auto watch = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    if (event == nlohmann::json::parse_event_t::key && depth == 1 &&
        !keys.insert(parsed.get<std::string>()).second)
      repeated = true;
    return true;
  };
  nlohmann::json json = nlohmann::json::parse(body, watch, /*allow_exceptions=*/false);
  if (json.is_discarded()) return Fail("the body is not JSON");
  if (!json.is_object()) return Fail("the body must be a JSON object");
  if (repeated) return Fail("a field is given twice");
  for (const char* field : kFields) {
    auto found = json.find(field);
    if (found == json.end() || !found->is_string())
      return Fail(std::string("\"") + field + "\" must be a string");
    if (found->get_ref<const std::string&>().size() > kMaxFieldBytes)
      return Fail(std::string("\"") + field + "\" is too long");
  }
  if (json.size() != kFields.size())
    return Fail("the body has fields other than id, address, balance, moneyText and playerEmail");
  Withdrawal request{.id = json["id"],
                     .address = json["address"],
                     .balance = json["balance"],
                     .moneyText = json["moneyText"],
                     .playerEmail = json["playerEmail"]};
  if (!IsRequestId(request.id)) return Fail("\"id\" must be 32 lowercase hexadecimal characters");
  return request;
}

platform::Result<> CheckPayable(const Withdrawal& request) {
  using platform::Fail;
  if (request.address.size() > account::email_address::kMaxLength ||
      !account::email_address::IsValid(request.address))
    return Fail("the address is not a valid e-mail address");
  if (!IsOneLine(request.playerEmail)) return Fail("the sign-in e-mail must be one line of text");
  float stated = StatedBalance(request);
  if (!std::isfinite(stated)) return Fail("the balance is not a number");
  auto held = core::MainManager::BalanceOf(request.moneyText);
  if (!held) return Fail("the money text cannot be read with the money key");
  if (*held != stated) return Fail("the money text does not hold the stated balance");
  if (stated < account::ProfileUi::kMinimumWithdrawal) return Fail("the balance is below $10");
  return {};
}

}  // namespace app::relay
