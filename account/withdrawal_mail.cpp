#include "account/withdrawal_mail.h"

#include <array>

#include "account/email_address.h"
#include "account/withdraw_request.h"
#include "platform/util/files.h"
#include "platform/util/format.h"

namespace account {

using platform::AppSettings;

namespace {

// Any one of these being present means the mail is meant to be configured and starts the checks,
// so a new setting has to be listed here as well.
constexpr std::array<const char*, 6> kKeys{"HUB_SMTP_HOST",      "HUB_SMTP_PORT",
                                           "HUB_SMTP_USER",      "HUB_SMTP_PASSWORD",
                                           "HUB_PAYOUT_MAILBOX", "HUB_SMTP_CA_FILE"};

constexpr size_t kMaxCaFileBytes = 1 << 20;

bool IsHostName(const std::string& host) {
  return !host.empty() && host.find_first_of(" \t\r\n/@?#") == std::string::npos;
}

}  // namespace

platform::Result<std::optional<WithdrawalMail>> WithdrawalMail::FromSettings(
    const AppSettings& settings) {
  using platform::Fail;
  bool anySet = false;
  for (const char* key : kKeys) anySet = anySet || settings.Get(key).has_value();
  if (!anySet) return std::nullopt;

  for (const char* key :
       {"HUB_SMTP_HOST", "HUB_SMTP_USER", "HUB_SMTP_PASSWORD", "HUB_PAYOUT_MAILBOX"})
    if (auto present = settings.CheckPresent(key); !present)
      return Fail(present.error() + " (the withdrawal mail needs all of its settings)");
  WithdrawalMail mail;
  mail.host = *settings.Get("HUB_SMTP_HOST");
  if (!IsHostName(mail.host)) return Fail("HUB_SMTP_HOST must be a host name");
  if (auto port = settings.Get("HUB_SMTP_PORT"))
    if (!platform::ParseInt(*port, mail.port) || mail.port < 1 || mail.port > 65535)
      return Fail("HUB_SMTP_PORT must be a port number from 1 to 65535");
  mail.user = *settings.Get("HUB_SMTP_USER");
  mail.mailbox = *settings.Get("HUB_PAYOUT_MAILBOX");
  for (auto [key, address] :
       {std::pair{"HUB_SMTP_USER", &mail.user}, std::pair{"HUB_PAYOUT_MAILBOX", &mail.mailbox}})
    if (address->size() > email_address::kMaxLength || !email_address::IsValid(*address))
      return Fail(std::string(key) + " must be an e-mail address of at most " +
                  std::to_string(email_address::kMaxLength) + " characters");
  if (auto password = settings.CheckPrintableAscii("HUB_SMTP_PASSWORD", kPasswordLength); !password)
    return Fail(password.error());
  mail.password = *settings.GetSecret("HUB_SMTP_PASSWORD");
  mail.caFile = settings.Get("HUB_SMTP_CA_FILE").value_or("");
  if (!mail.caFile.empty() && !platform::files::ReadBytes(mail.caFile, kMaxCaFileBytes))
    return Fail("HUB_SMTP_CA_FILE cannot be read");
  return mail;
}

void WithdrawalMail::Send(const PendingWithdraw& request, const std::string& playerEmail,
                          std::function<void(WithdrawOutcome)> done) const {
  Client().Send(Message(request, playerEmail), [done = std::move(done)](platform::Result<> sent) {
    // A mail server gives no lasting refusal we could tell from a passing one:
    // every failure is tried again with the same id.
    done(sent ? WithdrawOutcome{WithdrawOutcome::Kind::Accepted, ""}
              : WithdrawOutcome{WithdrawOutcome::Kind::Failed, sent.error()});
  });
}

platform::Result<> WithdrawalMail::SendNow(const PendingWithdraw& request,
                                           const std::string& playerEmail) const {
  return Client().Deliver(Message(request, playerEmail));
}

platform::SmtpClient WithdrawalMail::Client() const {
  platform::SmtpClient client(host, port);
  client.SetCredential(user, password);
  client.SetExtraCaFile(caFile);
  return client;
}

platform::MailMessage WithdrawalMail::Message(const PendingWithdraw& request,
                                              const std::string& playerEmail) const {
  return {.from = user,
          .to = mailbox,
          .subject = withdraw_request::kSubject,
          .body = withdraw_request::Body(request.address, request.Balance(), playerEmail,
                                         request.moneyText),
          .messageId = request.MessageId()};
}

platform::Result<> CheckWithdrawalMail(const AppSettings& settings) {
  auto mail = WithdrawalMail::FromSettings(settings);
  if (!mail) return platform::Fail(mail.error());
  return {};
}

}  // namespace account
