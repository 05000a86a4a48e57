/*
 * Builds one request body, wraps it in mails of several shapes and expects Parse to give back the
 * same fields or an error text. The settings test turns name and value pairs into AppSettings and
 * expects FromSettings to answer in three ways: no mailer, a mailer, or an error naming the
 * setting at fault. Results are asserted before they are dereferenced, so a failed parse ends the
 * test there.
 */
#include "account/withdraw_request.h"

#include <gtest/gtest.h>

#include "account/withdrawal_mail.h"
#include "platform/util/codec.h"

using namespace account;

namespace {

const std::string kBody = withdraw_request::Body("jo@example.com", 12.5f, "null", "QUJDRA==");

std::string Mail(const std::string& headers, const std::string& body) {
  return headers + "\r\n\r\n" + body;
}

TEST(WithdrawRequestParse, ReadsTheMailAsSentAndAsReEncoded) {
  std::string crlfBody = kBody;
  // Stepping by 2 passes the inserted pair; a step of 1 would find the same newline again and
  // never end. In "a\nb" the newline at 1 moves to 2, and the search resumes at 3.
  for (size_t at = 0; (at = crlfBody.find('\n', at)) != std::string::npos; at += 2)
    crlfBody.replace(at, 1, "\r\n");
  auto bytes = reinterpret_cast<const uint8_t*>(kBody.data());
  const std::string mails[] = {
      Mail("From: <desk@example.com>\r\nSubject: Withdraw request", crlfBody),
      "Subject: Withdraw request\n\n" + kBody,
      Mail("Content-Transfer-Encoding: BASE64",
           platform::codec::Base64Encode({bytes, kBody.size()})),
  };
  for (const auto& mail : mails) {
    auto request = withdraw_request::Parse(mail);
    ASSERT_TRUE(request) << request.error();
    EXPECT_EQ(request->address, "jo@example.com");
    EXPECT_EQ(request->balanceText, "12.5");
    EXPECT_EQ(request->playerEmail, "null");
    EXPECT_EQ(request->moneyText, "QUJDRA==");
  }
}

TEST(WithdrawRequestParse, RefusesWhatIsNotARequest) {
  // The quoted-printable mail carries a valid body, so only its declared encoding can cause the
  // refusal.
  const std::string mails[] = {
      "Subject: no body at all",
      Mail("Subject: hello", "Dear desk,\nplease pay me.\n"),
      Mail("Content-Transfer-Encoding: quoted-printable", kBody),
      Mail("Content-Transfer-Encoding: base64", "not*base64"),
  };
  for (const auto& mail : mails) {
    auto refused = withdraw_request::Parse(mail);
    ASSERT_FALSE(refused) << mail;
    EXPECT_FALSE(refused.error().empty());
  }
}

TEST(WithdrawalMailSettings, OffWhenUnsetCompleteWhenValidElseNamesTheBadSetting) {
  auto settings = [](std::initializer_list<std::pair<const char*, const char*>> values) {
    platform::AppSettings s;
    for (auto [k, v] : values) s.Set(k, v);
    return s;
  };
  const auto full = {std::pair{"HUB_SMTP_HOST", "smtp.example.com"},
                     std::pair{"HUB_SMTP_USER", "desk@example.com"},
                     std::pair{"HUB_SMTP_PASSWORD", "abcdefghijklmnop"},
                     std::pair{"HUB_PAYOUT_MAILBOX", "payout@example.com"}};
  // The outer result tells whether the settings are acceptable, the inner value whether there is a
  // mailer, so unset settings are a success holding nothing.
  auto none = WithdrawalMail::FromSettings({});
  ASSERT_TRUE(none) << none.error();
  EXPECT_FALSE(*none);
  auto mail = WithdrawalMail::FromSettings(settings(full));
  ASSERT_TRUE(mail) << mail.error();
  ASSERT_TRUE(*mail);
  // The full set names no port, so this is the default.
  EXPECT_EQ((*mail)->port, 587);

  // A valid address, but longer than any mail path carries.
  static const std::string longMailbox = std::string(250, 'a') + "@example.com";
  const std::pair<std::pair<const char*, const char*>, const char*> bad[] = {
      {{"HUB_SMTP_PASSWORD", "short"}, "HUB_SMTP_PASSWORD"},
      {{"HUB_SMTP_PORT", "70000"}, "HUB_SMTP_PORT"},
      {{"HUB_SMTP_HOST", "smtp.example.com/x"}, "HUB_SMTP_HOST"},
      {{"HUB_PAYOUT_MAILBOX", "payout"}, "HUB_PAYOUT_MAILBOX"},
      {{"HUB_PAYOUT_MAILBOX", longMailbox.c_str()}, "HUB_PAYOUT_MAILBOX"},
      {{"HUB_SMTP_USER", ""}, "HUB_SMTP_USER"},
      {{"HUB_SMTP_CA_FILE", "/no/such/ca.pem"}, "HUB_SMTP_CA_FILE"},
  };
  for (const auto& [override, key] : bad) {
    auto s = settings(full);
    s.Set(override.first, override.second);
    auto refused = WithdrawalMail::FromSettings(s);
    ASSERT_FALSE(refused) << key;
    const std::string& error = refused.error();
    EXPECT_NE(error.find(key), std::string::npos) << error;
    // An empty value would be found at position 0 of every message, so a control character is
    // searched for instead.
    EXPECT_EQ(error.find(override.second[0] ? override.second : "\x01"), std::string::npos)
        << "the value is never shown: " << error;
  }
  // A host alone is refused, not taken as mail switched off.
  EXPECT_FALSE(CheckWithdrawalMail(settings({{"HUB_SMTP_HOST", "smtp.example.com"}})));
}

}  // namespace
