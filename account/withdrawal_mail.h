#pragma once
// The deployment settings of the withdrawal request mail (none is built in): the SMTP server, the
// sender account (also the "from" address) with its password, and the operator's payout mailbox.
//
//   HUB_SMTP_HOST       the mail server's host name
//   HUB_SMTP_PORT       its submission port (587)
//   HUB_SMTP_USER       the sender account, an e-mail address
//   HUB_SMTP_PASSWORD   its password, 16 printable ASCII characters (a secret: never logged)
//   HUB_PAYOUT_MAILBOX  where the requests go, an e-mail address
//   HUB_SMTP_CA_FILE    optional: a PEM file of one more certificate authority to trust
// With none of them set, withdrawals are off; a partial or malformed set stops the app at start.
#include <optional>
#include <string>

#include "account/pending_withdraw.h"
#include "platform/services/smtp_client.h"
#include "platform/util/app_settings.h"

namespace account {

struct WithdrawalMail {
  static constexpr int kDefaultPort = 587;
  static constexpr size_t kPasswordLength = 16;

  std::string host;
  int port = kDefaultPort;
  std::string user;
  platform::Secret password{""};
  std::string mailbox;
  std::string caFile;

  // The settings when complete; nullopt when none is set (withdrawals are off); a failure naming
  // the first bad setting (never its value).
  static platform::Result<std::optional<WithdrawalMail>> FromSettings(
      const platform::AppSettings& settings);

  // Mails `request` (the six-line body, its id in Message-ID) from the sender account to the
  // payout mailbox over SMTP with STARTTLS, off the frame loop; `done` gets Accepted once the
  // server took the mail, else Failed with the reason (never the password).
  void Send(const PendingWithdraw& request, const std::string& playerEmail,
            std::function<void(WithdrawOutcome)> done) const;
  // The same mail, sent on the calling thread, which it blocks until the server accepted the
  // mail (success) or the send failed (the reason, never the password): for a server's own
  // mailing thread (hub-relay), never the frame loop.
  platform::Result<> SendNow(const PendingWithdraw& request, const std::string& playerEmail) const;

 private:
  platform::SmtpClient Client() const;
  platform::MailMessage Message(const PendingWithdraw& request,
                                const std::string& playerEmail) const;
};

// Success when the mail settings are complete or absent, else the message to stop the app with.
platform::Result<> CheckWithdrawalMail(const platform::AppSettings& settings);

}  // namespace account
