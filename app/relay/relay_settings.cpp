#include "app/relay/relay_settings.h"

#include "core/main_manager.h"
#include "platform/util/files.h"
#include "platform/util/format.h"

using platform::AppSettings;

namespace app::relay {
namespace {

constexpr size_t kMaxPemBytes = 1 << 20;
constexpr int kMaxRate = 1'000'000;

// "host:port" or "[v6 address]:port".
bool ParseListen(const std::string& text, std::string& host, int& port) {
  size_t colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  if (host.empty() || host.find_first_of(" \t/@[]") != std::string::npos) return false;
  return platform::ParseInt(text.substr(colon + 1), port) && port >= 0 && port <= 65535;
}

// "https://host[:port]": a scheme and an authority, no path.
bool IsOrigin(const std::string& origin) {
  for (std::string_view scheme : {"https://", "http://"})
    if (origin.starts_with(scheme))
      return origin.size() > scheme.size() &&
             origin.find_first_of("/ \t?#@", scheme.size()) == std::string::npos;
  return false;
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = std::min(text.find(',', start), text.size());
    std::string item = text.substr(start, end - start);
    item.erase(0, item.find_first_not_of(" \t"));
    item.erase(item.find_last_not_of(" \t") + 1);
    if (!item.empty()) items.push_back(item);
    start = end + 1;
  }
  return items;
}

}  // namespace

bool IsLoopbackHost(const std::string& host) {
  return host == "localhost" || host == "::1" || host.starts_with("127.");
}

bool RelaySettings::IsLoopback() const { return IsLoopbackHost(host); }

platform::Result<RelaySettings> RelaySettings::FromSettings(const AppSettings& settings) {
  using platform::Fail;
  RelaySettings relay;
  if (auto key = core::CheckMoneyKey(settings); !key) return Fail(key.error());
  auto mail = account::WithdrawalMail::FromSettings(settings);
  if (!mail) return Fail(mail.error());
  if (!*mail)
    return Fail(
        "the relay mails the requests: set HUB_SMTP_HOST, HUB_SMTP_USER, HUB_SMTP_PASSWORD and "
        "HUB_PAYOUT_MAILBOX");
  relay.mail = std::move(**mail);

  if (auto listen = settings.Get("HUB_RELAY_LISTEN"))
    if (!ParseListen(*listen, relay.host, relay.port))
      return Fail("HUB_RELAY_LISTEN must be host:port (such as 127.0.0.1:8443)");
  relay.certFile = settings.Get("HUB_RELAY_TLS_CERT").value_or("");
  relay.keyFile = settings.Get("HUB_RELAY_TLS_KEY").value_or("");
  if (relay.certFile.empty() != relay.keyFile.empty())
    return Fail("HUB_RELAY_TLS_CERT and HUB_RELAY_TLS_KEY go together");
  if (relay.certFile.empty() && !relay.IsLoopback())
    return Fail(
        "HUB_RELAY_TLS_CERT and HUB_RELAY_TLS_KEY are required unless HUB_RELAY_LISTEN is "
        "a loopback address");
  for (auto [key, file] : {std::pair{"HUB_RELAY_TLS_CERT", &relay.certFile},
                           std::pair{"HUB_RELAY_TLS_KEY", &relay.keyFile}})
    if (!file->empty() && !platform::files::ReadBytes(*file, kMaxPemBytes))
      return Fail(std::string(key) + " cannot be read");

  if (auto store = settings.GetSecret("HUB_RELAY_STORE"); store && !store->empty())
    relay.store = *store;
  else
    relay.store = platform::Secret((platform::files::DataDir() / "relay.db").string());

  for (const auto& origin : SplitList(settings.Get("HUB_RELAY_ORIGINS").value_or("")))
    if (IsOrigin(origin)) {
      relay.origins.push_back(origin);
    } else {
      return Fail("HUB_RELAY_ORIGINS must list origins such as https://play.example.com");
    }

  for (auto [key, rate] : {std::pair{"HUB_RELAY_CLIENT_RATE", &relay.clientRate},
                           std::pair{"HUB_RELAY_ADDRESS_RATE", &relay.addressRate}})
    if (auto text = settings.Get(key))
      if (!platform::ParseInt(*text, *rate) || *rate < 1 || *rate > kMaxRate)
        return Fail(std::string(key) + " must be a whole number from 1 to 1000000");
  return relay;
}

}  // namespace app::relay
