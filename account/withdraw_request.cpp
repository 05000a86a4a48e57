#include "account/withdraw_request.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/util/codec.h"
#include "platform/util/format.h"

namespace account::withdraw_request {
namespace {

constexpr std::string_view kAddressLine = "Paypal email: ";
constexpr std::string_view kMoneyLine = "Money: $";
constexpr std::string_view kPlayerEmailLine = "FB email: ";
constexpr std::string_view kMoneyTextLine = "Encrypted Money: ";
constexpr std::string_view kIdStart = "<withdraw-";
constexpr std::string_view kIdEnd = "@game-hub>";

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The <= lets a text that ends in a line feed give a last empty line: "a\r\n" becomes "a" and
  // "", and an empty text becomes one empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string Lower(std::string text) {
  // Taken as unsigned char because tolower is undefined for the negative values a plain char can
  // hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The value of a header line "Name: value" (the name in any case), or nullopt.
std::optional<std::string> HeaderValue(const std::string& line, std::string_view name) {
  // The length is tested first, so the index stays inside the line. Only the line's side is
  // lowered, so `name` must be given in lower case.
  if (line.size() <= name.size() || line[name.size()] != ':' ||
      Lower(line.substr(0, name.size())) != name)
    return std::nullopt;
  std::string value = line.substr(name.size() + 1);
  // A value of blanks alone ends up empty, since both searches then find nothing: this one erases
  // it all, and npos + 1 below wraps to 0. " BASE64 " becomes "base64".
  value.erase(0, value.find_first_not_of(" \t"));
  return Lower(value.substr(0, value.find_last_not_of(" \t") + 1));
}

// The request id of a Message-ID value "<withdraw-ID@game-hub>" (lowercased), or "".
std::string RequestId(const std::string& messageId) {
  if (messageId.size() <= kIdStart.size() + kIdEnd.size() || !messageId.starts_with(kIdStart) ||
      !messageId.ends_with(kIdEnd))
    return "";
  return messageId.substr(kIdStart.size(), messageId.size() - kIdStart.size() - kIdEnd.size());
}

std::optional<std::string> LineAfter(const std::vector<std::string>& lines,
                                     std::string_view prefix) {
  // The first matching line wins. The prefix has to open the line, so "Encrypted Money: " is never
  // taken for the "Money: $" line.
  for (const auto& line : lines)
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  return std::nullopt;
}

}  // namespace

std::string MessageId(const std::string& id) { return "withdraw-" + id + "@game-hub"; }

std::string Body(const std::string& address, float balance, const std::string& playerEmail,
                 const std::string& moneyText) {
  // The separating lines hold one space, so they are not empty lines.
  return std::string(kAddressLine) + address + "\n" + std::string(kMoneyLine) +
         platform::FormatGeneral(balance) + "\n \n" + std::string(kPlayerEmailLine) + playerEmail +
         "\n \n" + std::string(kMoneyTextLine) + moneyText;
}

platform::Result<Request> Parse(std::string_view rawMail) {
  using platform::Fail;
  auto lines = Lines(rawMail);
  auto blank = std::find(lines.begin(), lines.end(), "");
  if (blank == lines.end()) return Fail("no blank line ends the headers");
  std::string encoding = "7bit";
  std::string id;
  for (auto it = lines.begin(); it != blank; ++it) {
    if (auto value = HeaderValue(*it, "content-transfer-encoding")) encoding = *value;
    if (auto value = HeaderValue(*it, "message-id")) id = RequestId(*value);
  }

  std::vector<std::string> body(blank + 1, lines.end());
  if (encoding == "base64") {
    std::string joined;
    for (const auto& line : body) joined += line;
    auto bytes = platform::codec::Base64Decode(joined);
    if (!bytes) return Fail("the Base64 body cannot be read");
    body = Lines(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } else if (encoding != "7bit" && encoding != "8bit" && encoding != "binary") {
    return Fail("the body's transfer encoding \"" + encoding + "\" is not supported");
  }

  auto address = LineAfter(body, kAddressLine);
  auto balance = LineAfter(body, kMoneyLine);
  auto moneyText = LineAfter(body, kMoneyTextLine);
  if (!address || !balance || !moneyText)
    return Fail("the body lacks the address, the balance or the money text");
  return Request{id, *address, *balance, LineAfter(body, kPlayerEmailLine).value_or(""),
                 *moneyText};
}

}  // namespace account::withdraw_request
