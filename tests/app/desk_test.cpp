// hub-desk from the command line: money texts both ways, its help, and a refusal without a key.
#include "account/withdraw_request.h"
#include "core/main_manager.h"
#include "platform/services/smtp_client.h"
#include "platform/util/app_settings.h"
#include "tests/app/hub_runner.h"

namespace {
namespace fs = std::filesystem;

class DeskTest : public test::HubTest {
 protected:
  // Runs hub-desk with `args` (bounded in time); the exit code, its output in `out` and `err`.
  int Desk(const std::string& args, const std::string& environment = "") {
    return Run("hub-desk", args, environment);
  }
};

TEST_F(DeskTest, EncodesAndDecodesMoneyTexts) {
  ASSERT_EQ(Desk("money encode 12.5"), 0) << err;
  // The output ends in a newline, which must go before the text is measured and passed back as an
  // argument. One 16-byte block makes 24 Base64 characters, padding included.
  std::string text = out.substr(0, out.find('\n'));
  EXPECT_EQ(text.size(), 24u) << "one AES block in Base64";
  ASSERT_EQ(Desk("money decode " + text), 0) << err;
  EXPECT_EQ(out, "12.5\n");
  // The exit codes differ: 1 for a money text that does not decode, 2 for a command line that
  // cannot be used, such as an amount that is no number.
  EXPECT_EQ(Desk("money decode not-a-money-text"), 1);
  EXPECT_EQ(Desk("money encode lots"), 2);
}

TEST_F(DeskTest, ExplainsEachVerbAndRefusesWithoutTheKeyNeverShowingIt) {
  ASSERT_EQ(Desk("--help"), 0);
  for (const char* verb : {"money decode", "money encode", "request", "mailbox", "relay"})
    EXPECT_NE(out.find(verb), std::string::npos) << verb;
  EXPECT_EQ(Desk("spend it all"), 2);
  EXPECT_NE(err.find("Usage"), std::string::npos);

  // The variable must be set where the tests run, because a std::string cannot be built from a
  // null pointer.
  const std::string key = std::getenv("HUB_MONEY_KEY");
  // The override holds for this run alone. Its value doubles as a marker: the error has to name
  // the variable without repeating what it held.
  ASSERT_EQ(Desk("money encode 12.5", "HUB_MONEY_KEY=short"), 2);
  EXPECT_NE(err.find("HUB_MONEY_KEY"), std::string::npos);
  EXPECT_EQ(err.find("short"), std::string::npos);
  ASSERT_EQ(Desk("money encode 12.5"), 0);
  EXPECT_EQ((out + err).find(key), std::string::npos);
}

// A folder of mails as the relay or the app sends them (the wire text of our SMTP client).
TEST_F(DeskTest, ListsAMailboxAndFlagsDuplicatesAndTamperedMails) {
  platform::AppSettings settings;
  settings.Set(core::MainManager::kMoneyKeySetting, std::getenv("HUB_MONEY_KEY"));
  // MoneyTextOf below encodes in this process, so the key must be current before its first call
  // and be the one hub-desk gets from the environment.
  platform::AppSettings::SetCurrent(settings);
  fs::create_directories(dir / "box");
  // The stated balance and the money text are separate arguments, so a mail can claim one amount
  // and hold another. An empty id leaves the message id empty.
  auto write = [&](const std::string& name, const std::string& id, const std::string& balance,
                   const std::string& moneyText) {
    std::string body =
        account::withdraw_request::Body("jo@example.com", std::stof(balance), "null", moneyText);
    platform::MailMessage mail{
        .from = "desk@example.com",
        .to = "payout@example.com",
        .subject = account::withdraw_request::kSubject,
        .body = body,
        .messageId = id.empty() ? "" : account::withdraw_request::MessageId(id)};
    // Binary mode keeps the mail's line ends exactly as the client wrote them.
    std::ofstream(dir / "box" / name, std::ios::binary)
        << *platform::SmtpClient::WireText(mail, platform::DateTime(2027, 1, 2));
  };
  const std::string a(32, 'a'), b(32, 'b'), c(32, 'c');
  // Encoded once and shared by mails 1, 2 and 4, which makes their money texts identical.
  const std::string text = *core::MainManager::MoneyTextOf(12.5f);
  write("1.eml", a, "12.5", text);
  write("2.eml", a, "12.5", text);                                 // mailed twice
  write("3.eml", b, "12.5", *core::MainManager::MoneyTextOf(99));  // tampered
  write("4.eml", c, "12.5", text);                                 // a money text used twice
  write("5.eml", "", "20", *core::MainManager::MoneyTextOf(20));   // from before ids
  std::ofstream(dir / "box" / "6.eml") << "Subject: hello\r\n\r\nnot a request\r\n";
  std::ofstream(dir / "box" / "notes.txt") << "not a mail";

  EXPECT_EQ(Desk("mailbox " + (dir / "box").string()), 1) << err;
  // Mail 2 repeats both id and money text yet counts as one duplicate; mail 4 is the other. Mail 3
  // is the one that disagrees, 12.5 against 99. The skipped mail 6 is listed but is not among the
  // 5 requests, and notes.txt does not appear.
  EXPECT_EQ(out, "1.eml  id " + a +
                     "  jo@example.com  $12.5  holds $12.5  agree yes\n"
                     "2.eml  id " +
                     a +
                     "  jo@example.com  $12.5  holds $12.5  agree yes"
                     "  DUPLICATE id of 1.eml  DUPLICATE money text of 1.eml\n"
                     "3.eml  id " +
                     b +
                     "  jo@example.com  $12.5  holds $99  agree no\n"
                     "4.eml  id " +
                     c +
                     "  jo@example.com  $12.5  holds $12.5  agree yes"
                     "  DUPLICATE money text of 1.eml\n"
                     "5.eml  id -  jo@example.com  $20  holds $20  agree yes\n"
                     "6.eml  skipped: the body lacks the address, the balance or the money text\n"
                     "5 requests, 1 disagree, 2 duplicates\n");

  // Without the disagreeing mail the exit code drops from 1 to 0, though the duplicates and the
  // skipped mail are still there. A folder that does not exist gives 2.
  fs::remove(dir / "box" / "3.eml");
  EXPECT_EQ(Desk("mailbox " + (dir / "box").string()), 0) << "duplicates alone are flagged";
  EXPECT_EQ(Desk("mailbox " + (dir / "nowhere").string()), 2);
}

}  // namespace
