#include "account/withdraw_relay.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/util/files.h"
#include "platform/util/json.h"

namespace account {

using platform::AppSettings;
using platform::HttpAnswer;

namespace {

constexpr size_t kMaxCaFileBytes = 1 << 20;
constexpr const char* kRelayKey = "HUB_PAYOUT_RELAY";

// localhost, [::1] or a dotted 127.x.x.x address (never a name that merely begins with 127.).
bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  return host.starts_with("127.") && std::all_of(host.begin(), host.end(), [](char c) {
           return c == '.' || std::isdigit(uint8_t(c));
         });
}

// The host of an authority "host[:port]" (an IPv6 host keeps its brackets).
std::string HostOf(const std::string& authority) {
  if (authority.starts_with("[")) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

// Success when `url` is a base URL we may post to, else what is wrong with it.
platform::Result<> CheckUrl(const std::string& url) {
  if (url.size() > WithdrawRelay::kMaxUrlLength)
    return platform::Fail("must be at most " + std::to_string(WithdrawRelay::kMaxUrlLength) +
                          " characters");
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c >= 127; }))
    return platform::Fail("must be a URL without spaces or control characters");
  const bool secure = url.starts_with("https://");
  if (!secure && !url.starts_with("http://")) return platform::Fail("must start with https://");
  std::string rest = url.substr(url.find("//") + 2);
  std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || HostOf(authority).empty()) return platform::Fail("must name a host");
  if (authority.find('@') != std::string::npos)
    return platform::Fail("must not hold a user name or password");
  if (rest.find_first_of("?#") != std::string::npos)
    return platform::Fail("must not hold a query or fragment");
  if (!secure && !IsLoopbackHost(HostOf(authority)))
    return platform::Fail("must use https:// (http:// only to a loopback address)");
  return {};
}

// Printable ASCII, shortened: a reason from outside never garbles the window.
std::string Shown(std::string reason) {
  std::replace_if(
      reason.begin(), reason.end(), [](unsigned char c) { return c < ' ' || c >= 127; }, '?');
  if (reason.size() > WithdrawRelay::kMaxReasonLength)
    reason = reason.substr(0, WithdrawRelay::kMaxReasonLength - 3) + "...";
  return reason;
}

}  // namespace

platform::Result<std::optional<WithdrawRelay>> WithdrawRelay::FromSettings(
    const AppSettings& settings) {
  using platform::Fail;
  auto url = settings.Get(kRelayKey);
  if (!url) {
    if (settings.Get("HUB_PAYOUT_RELAY_CA_FILE"))
      return Fail("HUB_PAYOUT_RELAY_CA_FILE is set but HUB_PAYOUT_RELAY is not");
    return std::nullopt;
  }
  if (auto sound = CheckUrl(*url); !sound)
    return Fail(std::string(kRelayKey) + " " + sound.error());
  WithdrawRelay relay;
  relay.baseUrl = *url;
  while (relay.baseUrl.ends_with("/")) relay.baseUrl.pop_back();
  relay.caFile = settings.Get("HUB_PAYOUT_RELAY_CA_FILE").value_or("");
  if (!relay.caFile.empty() && !platform::files::ReadBytes(relay.caFile, kMaxCaFileBytes))
    return Fail("HUB_PAYOUT_RELAY_CA_FILE cannot be read");
  return relay;
}

std::string WithdrawRelay::RequestJson(const PendingWithdraw& request,
                                       const std::string& playerEmail) {
  nlohmann::json body = {{"id", request.id},
                         {"address", request.address},
                         {"balance", request.balance},
                         {"moneyText", request.moneyText},
                         {"playerEmail", playerEmail}};
  // Replaced, not thrown on: a stored text that is not UTF-8 still makes a request the relay
  // can refuse with a reason.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

WithdrawOutcome WithdrawRelay::OutcomeOf(const platform::Result<HttpAnswer>& answer) {
  using Kind = WithdrawOutcome::Kind;
  if (!answer) return {Kind::Failed, Shown(answer.error())};
  if (answer->status >= 200 && answer->status < 300) return {Kind::Accepted, ""};
  if (answer->status != 400)
    return {Kind::Failed, "the relay answered " + std::to_string(answer->status)};
  auto json = platform::ParseJson(answer->body);
  if (json && json->is_object() && json->contains("error") && (*json)["error"].is_string())
    return {Kind::Refused, Shown((*json)["error"].get<std::string>())};
  return {Kind::Refused, "the relay refused the request"};
}

void WithdrawRelay::Send(const PendingWithdraw& request, const std::string& playerEmail,
                         std::function<void(WithdrawOutcome)> done) const {
  platform::HttpClient::Fetch({.method = platform::HttpMethod::Post,
                               .url = baseUrl + "/withdrawals",
                               .json = RequestJson(request, playerEmail),
                               .extraCaFile = caFile},
                              [done = std::move(done)](const platform::Result<HttpAnswer>& answer) {
                                done(OutcomeOf(answer));
                              });
}

platform::Result<> CheckWithdrawRelay(const AppSettings& settings) {
  auto relay = WithdrawRelay::FromSettings(settings);
  if (!relay) return platform::Fail(relay.error());
  return {};
}

}  // namespace account
