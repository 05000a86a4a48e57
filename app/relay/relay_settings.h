#pragma once
// hub-relay's deployment settings, read like the app's (the environment over the config file in
// $HUB_CONFIG or <data dir>/hub.conf). Secrets (the SMTP password, the money key, a store URI
// with its password) are never logged or answered.
//
//   HUB_RELAY_LISTEN        host:port to listen on (default 127.0.0.1:8443; [::1]:8443 for IPv6;
//                           port 0 takes a free one, told in the start line)
//   HUB_RELAY_TLS_CERT      PEM certificate chain; with HUB_RELAY_TLS_KEY, its private key.
//                           Required unless the host is a loopback address (development)
//   HUB_RELAY_STORE         a SQLite file (default <data dir>/relay.db) or a PostgreSQL URI
//                           (postgresql://user:password@host:port/db)
//   HUB_RELAY_ORIGINS       web origins allowed to call (CORS), comma-separated, such as
//                           https://play.example.com; none by default
//   HUB_RELAY_CLIENT_RATE   requests a minute from one client address (default 60)
//   HUB_RELAY_ADDRESS_RATE  new requests an hour for one payout address (default 10)
//   HUB_MONEY_KEY and the withdrawal mail's settings (HUB_SMTP_*, HUB_PAYOUT_MAILBOX), required
#include <optional>
#include <string>
#include <vector>

#include "account/withdrawal_mail.h"
#include "platform/util/app_settings.h"

namespace app::relay {

struct RelaySettings {
  static constexpr int kDefaultPort = 8443;

  std::string host = "127.0.0.1";
  int port = kDefaultPort;
  std::string certFile;  // "" on a loopback address without TLS
  std::string keyFile;
  platform::Secret store{""};
  std::vector<std::string> origins;
  int clientRate = 60;
  int addressRate = 10;
  account::WithdrawalMail mail;

  // The settings, or a failure naming the first bad or missing one (never a value).
  static platform::Result<RelaySettings> FromSettings(const platform::AppSettings& settings);
  // Whether the relay listens on the loopback address only (where plain HTTP is allowed).
  bool IsLoopback() const;
};

// Whether `host` is a loopback address ("127.x.x.x", "::1", "localhost").
bool IsLoopbackHost(const std::string& host);

}  // namespace app::relay
