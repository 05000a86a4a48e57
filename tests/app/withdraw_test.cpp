// The withdrawal end to end: the hub sends the request to a real mail server on the loopback
// address (STARTTLS on a self-signed certificate trusted through HUB_SMTP_CA_FILE, with
// authentication), and hub-desk checks the mail that arrived.
#include <signal.h>

#include <cstdio>
#include <fstream>

#include "core/main_manager.h"
#include "platform/store/settings_store.h"
#include "platform/util/app_settings.h"
#include "tests/app/hub_runner.h"

namespace {
namespace fs = std::filesystem;

// The login serves as the server's account, as HUB_SMTP_USER and as the From address that the
// first test looks for. These values are joined unquoted into shell command lines, so they must
// hold no spaces or shell characters.
constexpr const char* kUser = "desk@mail.example.com";
constexpr const char* kPassword = "abcdefghijklmnop";
constexpr const char* kMailbox = "payout@example.com";

// Taps through to the withdraw window, types the address and sends.
constexpr const char* kSendScript = R"(
tap ProfileButton
wait 0.5
tap ShowWithdrawUi
wait 0.5
expect-text WithdrawBalance $12.5
expect-active EnterYourEmail
tap emailIF
type jo@example.com
frames 2
expect-all-tappable WithdrawUiRt
tap WithdrawButFunc
expect-text WithdrawButFunc/Caption Sending…
frames 3
)";

// Runs the mail server as a child process beside the hub, and reads and writes the hub's files
// under dir directly. A test calls Start first, then SetBalance, then runs the hub with
// MailSettings, which needs the port that Start has read.
class WithdrawTest : public test::HubTest {
 protected:
  // A pid of 0 means that no server is running. The destructor and the loop over the failing sends
  // go by it, so Stop must set it back.
  struct Server {
    FILE* output = nullptr;
    int port = 0;
    pid_t pid = 0;
  };

  // This process encodes and decodes money texts itself through MainManager, so it takes the money
  // key from HUB_MONEY_KEY and puts it into the current settings before a test uses one.
  WithdrawTest() {
    platform::AppSettings settings;
    settings.Set(MainManager::kMoneyKeySetting, std::getenv("HUB_MONEY_KEY"));
    platform::AppSettings::SetCurrent(settings);
    std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
        (dir / "key.pem").string() + " -out " + cert.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(make.c_str()), 0) << "openssl makes the test certificate";
    fs::create_directories(mails);
  }
  ~WithdrawTest() override {
    if (server.pid) Stop();
  }

  void Start(bool starttls = true) {
    // exec puts Python in the place of the shell that popen starts, so no shell is left standing
    // between the test and the server.
    std::string cmd = "exec /usr/bin/python3 " HUB_SOURCE_DIR "/tests/app/smtp_server.py " +
                      mails.string() + " " + kUser + " " + kPassword + " " + cert.string() + " " +
                      (dir / "key.pem").string() + (starttls ? "" : " --no-starttls");
    server.output = popen(cmd.c_str(), "r");
    ASSERT_TRUE(server.output);
    char line[128] = "";
    // fgets blocks until the server prints its first line, so the test does not go on before the
    // server has reported its port.
    ASSERT_TRUE(std::fgets(line, sizeof line, server.output))
        << "the mail server did not start (scripts/deps installs python3-aiosmtpd)";
    // popen returns a stream without a process id, so the server reports its own, along with its
    // port. Stop needs the pid and MailSettings the port, hence both numbers must be read.
    ASSERT_EQ(std::sscanf(line, "ready %d %d", &server.port, &server.pid), 2) << line;
  }
  // The signal has to come first: pclose waits for the child to end, and the server would go on
  // running. The port is left as it was, so MailSettings can still point the hub at a port whose
  // server has gone.
  void Stop() {
    kill(server.pid, SIGTERM);
    pclose(server.output);
    server.pid = 0;
  }
  // Builds the environment assignments for a run of the hub. Without trustCert the CA file is left
  // out, and the self-signed certificate then has nothing to vouch for it.
  std::string MailSettings(const std::string& password = kPassword, bool trustCert = true) const {
    return "HUB_SMTP_HOST=127.0.0.1 HUB_SMTP_PORT=" + std::to_string(server.port) +
           " HUB_SMTP_USER=" + kUser + " HUB_SMTP_PASSWORD=" + password +
           " HUB_PAYOUT_MAILBOX=" + kMailbox +
           (trustCert ? " HUB_SMTP_CA_FILE=" + cert.string() : "");
  }
  fs::path Store() const { return dir / "data" / platform::SettingsStore::kFileName; }
  // Stores the balance as the money text that MoneyTextOf makes, not as a plain number. The result
  // is dereferenced unchecked, so the balance must be one that has a money text.
  void SetBalance(float balance) {
    platform::SettingsStore store(Store());
    store.SetString(MainManager::kMoneyKey, *MainManager::MoneyTextOf(balance));
  }
  // A missing or unreadable money text gives -1, which differs from the 0 and 12.5 that the tests
  // expect.
  float Balance() const {
    platform::SettingsStore store(Store());
    return MainManager::BalanceOf(store.GetString(MainManager::kMoneyKey)).value_or(-1);
  }
  int MailCount() const {
    return int(std::distance(fs::directory_iterator(mails), fs::directory_iterator()));
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // std::system returns a wait status, not the exit code, so it is decoded here; a run that did
  // not exit normally gives -1. Both output streams go to one file that every call overwrites, so
  // output holds the latest run alone.
  int Desk(const std::string& args, std::string& output) {
    std::string cmd = std::string(HUB_BINARY_DIR) + "/app/hub-desk " + args + " >" +
                      (dir / "desk.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    output = Read(dir / "desk.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // These initialisers use dir from the base class, which is built first, and they run before the
  // constructor body that writes to both paths.
  fs::path cert = dir / "cert.pem";
  fs::path mails = dir / "mails";
  Server server;
};

TEST_F(WithdrawTest, AnAcceptedRequestArrivesWithItsSixLinesAndEmptiesTheBalance) {
  Start();
  SetBalance(12.5f);
  // The window shows "Sending…" in the frame before the send blocks.
  std::string script = std::string(kSendScript) + "expect-text WithdrawBalance $0\n" +
                       "expect-text MoneyText $0\nexpect-inactive EnterYourEmail\n";
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + Script(script), MailSettings()), 0)
      << errors;
  EXPECT_FLOAT_EQ(Balance(), 0);
  ASSERT_EQ(MailCount(), 1);

  std::string mail = Read(mails / "mail-1.eml");
  EXPECT_NE(mail.find("Subject: Withdraw request\r\n"), std::string::npos) << mail;
  EXPECT_NE(mail.find(std::string("From: <") + kUser + ">"), std::string::npos);
  EXPECT_NE(mail.find(std::string("To: <") + kMailbox + ">"), std::string::npos);
  // The body begins after the first empty line; the 4 skips the two line ends, \r\n\r\n.
  std::string body = mail.substr(mail.find("\r\n\r\n") + 4);
  const std::string start =
      "Paypal email: jo@example.com\r\nMoney: $12.5\r\n \r\nFB email: null\r\n"
      " \r\nEncrypted Money: ";
  ASSERT_EQ(body.substr(0, start.size()), start) << body;
  // The money text differs from the plain "Money" line in form but must hold the same amount. It
  // runs from the end of the fixed start to the next line end, and decodes to 12.5.
  std::string moneyText = body.substr(start.size(), body.find("\r\n", start.size()) - start.size());
  EXPECT_FLOAT_EQ(MainManager::BalanceOf(moneyText).value_or(-1), 12.5f);
  EXPECT_EQ(Read(dir / "data" / "hub.log").find(kPassword), std::string::npos);

  // At the desk: the mail agrees with itself, and an altered money text is caught.
  std::string report;
  EXPECT_EQ(Desk("request " + (mails / "mail-1.eml").string(), report), 0) << report;
  EXPECT_EQ(report,
            "address: jo@example.com\nbalance: $12.5\nmoney text holds: $12.5\n"
            "agree: yes\n");
  // Swaps just the encrypted amount for one of $99, while the plain line still says $12.5. The two
  // amounts now disagree, which hub-desk reports with exit code 1.
  std::string altered = mail;
  altered.replace(altered.find(moneyText), moneyText.size(), *MainManager::MoneyTextOf(99));
  std::ofstream(dir / "altered.eml", std::ios::binary) << altered;
  EXPECT_EQ(Desk("request " + (dir / "altered.eml").string(), report), 1);
  EXPECT_NE(report.find("money text holds: $99\nagree: no\n"), std::string::npos) << report;
}

// Each case breaks one condition for sending. The hub must still exit with 0, keep the balance and
// the typed address, leave the send button active and log the failure without the password.
TEST_F(WithdrawTest, AFailedSendKeepsTheBalanceAndTheAddress) {
  struct Case {
    const char* what;
    bool starttls;
    bool stopFirst;
    const char* password;
    bool trustCert = true;
  };
  // The server is started with kPassword in all the cases, so the second one fails because the hub
  // logs in with another password.
  const Case cases[] = {{"server stopped", true, true, kPassword},
                        {"wrong password", true, false, "ponmlkjihgfedcba"},
                        {"no STARTTLS", false, false, kPassword},
                        {"certificate not trusted", true, false, kPassword, false}};
  for (const auto& c : cases) {
    Start(c.starttls);
    // Stopping after a full start leaves a real port number with nobody listening, so the
    // connection itself fails.
    if (c.stopFirst) Stop();
    // The balance is written again for every case, so one case does not depend on what the case
    // before it left behind.
    SetBalance(12.5f);
    std::string script = std::string(kSendScript) + "expect-text WithdrawBalance $12.5\n" +
                         "expect-text emailIF jo@example.com\nexpect-active WithdrawButFunc\n";
    EXPECT_EQ(Hub("--headless --fast --scene 1 --script " + Script(script),
                  MailSettings(c.password, c.trustCert)),
              0)
        << c.what << ": " << errors;
    EXPECT_FLOAT_EQ(Balance(), 12.5f) << c.what;
    EXPECT_EQ(MailCount(), 0) << c.what;
    std::string log = Read(dir / "data" / "hub.log");
    EXPECT_NE(log.find("Withdraw request not sent"), std::string::npos) << c.what;
    EXPECT_EQ(log.find(c.password), std::string::npos) << c.what;
    // In the "server stopped" case pid is 0 already, and a second Stop would close the stream
    // twice.
    if (server.pid) Stop();
  }
}

}  // namespace
