// The withdrawal end to end: the hub sends the request to a real mail server on the loopback
// address (STARTTLS on a self-signed certificate trusted through HUB_SMTP_CA_FILE, with
// authentication), and hub-desk checks the mail that arrived; or it posts the request to a
// stand-in relay.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "account/pending_withdraw.h"
#include "core/main_manager.h"
#include "platform/store/settings_store.h"
#include "platform/util/app_settings.h"
#include "tests/app/payout_test.h"
#include "tests/app/test_servers.h"

namespace {
namespace fs = std::filesystem;

// One login shared by both ends: Start() gives it to the mail server and MailSettings() gives it
// to the hub. It is also the From address the arrived mail must show.
constexpr const char* kUser = "desk@mail.example.com";
// The tests also search the hub's log for this value and fail if it turns up there.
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
)";
// Ends in a newline, as kAwaitRetry does, so that further script lines can be appended directly.
constexpr const char* kAwaitSent =
    "await-text WithdrawStatus Request sent. Your payout is on its way.\n";
// The outcome for every failure that leaves the request pending, by mail or by relay.
constexpr const char* kAwaitRetry =
    "await-text WithdrawStatus Not sent yet. We will try again shortly.\n";

// Each test starts a mail server or a relay as a child process, sets a balance, runs the hub with
// settings that point at that server's port, and then checks three places: the stored balance, the
// stored id of the pending request, and the files the server wrote into the mails folder. There is
// one server member, so a test that needs another server stops the first. The order matters: the
// settings are built from the running server's port, so they must be asked for after the start.
class WithdrawTest : public test::PayoutTest {
 protected:
  // `more` is appended as it stands, so an extra option has to bring its own leading space, as in
  // " --answer-late".
  void Start(bool starttls = true, const std::string& more = "") {
    StartServer("smtp_server.py " + mails.string() + " " + kUser + " " + kPassword + " " +
                cert.string() + " " + (dir / "key.pem").string() +
                (starttls ? "" : " --no-starttls") + more);
  }
  // The stand-in relay, answering `status` (with `body`, or the queued state of the id posted).
  void StartRelay(int status, const std::string& body = "", bool tls = false) {
    // An empty body leaves the argument out, which selects the relay's own queued answer. A given
    // body goes in single quotes because the JSON holds spaces and double quotes, so it must not
    // contain a single quote itself.
    StartServer("fake_relay.py " + mails.string() + " " + std::to_string(status) +
                (body.empty() ? "" : " '" + body + "'") +
                (tls ? " --tls " + cert.string() + " " + (dir / "key.pem").string() : ""));
  }
  void StartServer(const std::string& scriptAndArgs) { server.Start(scriptAndArgs); }
  void Stop() { server.Stop(); }
  // Gives NAME=value pairs separated by spaces, used both as the environment for Hub() and after
  // "env" in a shell command, so no value may contain a space. With trustCert false the CA setting
  // is left out altogether, and the server's self-signed certificate has nothing to vouch for it.
  std::string MailSettings(const std::string& password = kPassword, bool trustCert = true) const {
    return "HUB_SMTP_HOST=127.0.0.1 HUB_SMTP_PORT=" + std::to_string(server.port) +
           " HUB_SMTP_USER=" + kUser + " HUB_SMTP_PASSWORD=" + password +
           " HUB_PAYOUT_MAILBOX=" + kMailbox +
           (trustCert ? " HUB_SMTP_CA_FILE=" + cert.string() : "");
  }
  std::string RelaySettings() const {
    return "HUB_PAYOUT_RELAY=http://127.0.0.1:" + std::to_string(server.port);
  }
  // Opens the store anew on each call, so it reads what the hub process left behind. For the
  // pending id, the tests take an empty string as "nothing pending" and 32 characters as a request
  // still to be sent.
  std::string Stored(const char* key) const {
    platform::SettingsStore store(AppStore());
    return store.GetString(key);
  }
  // The Message-ID headers of the mails that arrived.
  std::vector<std::string> MessageIds() const {
    std::vector<std::string> ids;
    // The order of a directory listing is unspecified, so callers must not tie a position to a
    // certain mail.
    for (const auto& file : fs::directory_iterator(mails)) {
      std::string mail = Read(file.path());
      size_t at = mail.find("\r\nMessage-ID: <");
      // 15 is the length of the searched text: two for the line break, eleven for "Message-ID:",
      // one space and the "<". The id runs from there to the next ">". A mail without the header
      // adds nothing, so the result can be shorter than MailCount().
      if (at != std::string::npos)
        ids.push_back(mail.substr(at + 15, mail.find(">", at) - at - 15));
    }
    return ids;
  }
  // Counts every entry in the folder, so it serves for the relay's JSON requests as well as for
  // mails. Files from an earlier case count too unless the test clears the folder.
  int MailCount() const {
    return int(std::distance(fs::directory_iterator(mails), fs::directory_iterator()));
  }
  // Binary mode keeps the "\r\n" line ends that the header searches rely on. A file that cannot be
  // opened reads as an empty string.
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Runs hub-desk through the shell with both output streams in one file, so `output` holds its
  // report and its errors alike. Returns the exit code, which is 0 when the mail agrees with
  // itself and 1 when it does not, or -1 if the command did not exit normally.
  int Desk(const std::string& args, std::string& output) {
    std::string cmd = std::string(HUB_BINARY_DIR) + "/app/hub-desk " + args + " >" +
                      (dir / "desk.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    output = Read(dir / "desk.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Its port goes into the hub's settings, and its pid tells whether there is still a server to
  // stop.
  test::ScriptServer server;
};

TEST_F(WithdrawTest, AnAcceptedRequestArrivesWithItsSixLinesAndEmptiesTheBalance) {
  Start();
  SetBalance(12.5f);
  // The window shows "Sending…" in the frame before the send blocks.
  std::string script = std::string(kSendScript) + kAwaitSent + "expect-text WithdrawBalance $0\n" +
                       "expect-text MoneyText $0\nexpect-inactive EnterYourEmail\n";
  // An assertion rather than an expectation, because everything below reads the mail that this run
  // must have delivered.
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + Script(script), MailSettings()), 0)
      << errors;
  EXPECT_FLOAT_EQ(Balance(), 0);
  ASSERT_EQ(MailCount(), 1);

  std::string mail = Read(mails / "mail-1.eml");
  EXPECT_NE(mail.find("Subject: Withdraw request\r\n"), std::string::npos) << mail;
  EXPECT_NE(mail.find(std::string("From: <") + kUser + ">"), std::string::npos);
  EXPECT_NE(mail.find(std::string("To: <") + kMailbox + ">"), std::string::npos);
  // The first empty line ends the headers; the 4 skips its "\r\n\r\n".
  std::string body = mail.substr(mail.find("\r\n\r\n") + 4);
  const std::string start =
      "Paypal email: jo@example.com\r\nMoney: $12.5\r\n \r\nFB email: null\r\n"
      " \r\nEncrypted Money: ";
  ASSERT_EQ(body.substr(0, start.size()), start) << body;
  // The rest of the line after the fixed start is the encoded balance. It is cut out here to be
  // decoded, and to be swapped for another further down.
  std::string moneyText = body.substr(start.size(), body.find("\r\n", start.size()) - start.size());
  // A text that does not decode becomes -1, which fails the comparison instead of throwing.
  EXPECT_FLOAT_EQ(core::MainManager::BalanceOf(moneyText).value_or(-1), 12.5f);
  EXPECT_EQ(Read(dir / "data" / "hub.log").find(kPassword), std::string::npos);
  // The request's id travels in the header only, and the request is no longer pending.
  size_t id = mail.find("\r\nMessage-ID: <withdraw-");
  // Being before the first empty line means being in the headers. A missing id fails here too,
  // since npos is larger than any position.
  ASSERT_LT(id, mail.find("\r\n\r\n"));
  // The searched text is 24 characters long and the id 32, so the domain part starts at 56. Its 12
  // characters include the closing ">" and the line break, which fixes the id's length at exactly
  // 32.
  EXPECT_EQ(mail.substr(id + 56, 12), "@game-hub>\r\n") << mail;
  EXPECT_EQ(Stored(account::PendingWithdraw::kIdKey), "");

  // At the desk: the mail agrees with itself, and an altered money text is caught.
  std::string report;
  EXPECT_EQ(Desk("request " + (mails / "mail-1.eml").string(), report), 0) << report;
  EXPECT_EQ(report,
            "address: jo@example.com\nbalance: $12.5\nmoney text holds: $12.5\n"
            "agree: yes\n");
  std::string altered = mail;
  // Only the encoded text changes, to one that holds $99, while the readable line still says
  // $12.5. The desk must notice that the two differ.
  altered.replace(altered.find(moneyText), moneyText.size(), *core::MainManager::MoneyTextOf(99));
  std::ofstream(dir / "altered.eml", std::ios::binary) << altered;
  EXPECT_EQ(Desk("request " + (dir / "altered.eml").string(), report), 1);
  EXPECT_NE(report.find("money text holds: $99\nagree: no\n"), std::string::npos) << report;
}

TEST_F(WithdrawTest, AFailedSendKeepsTheBalanceAndTheAddress) {
  struct Case {
    const char* what;
    bool starttls;
    bool stopFirst;
    const char* password;
    bool trustCert = true;
  };
  // Each row breaks one thing and leaves the rest working, so a failure points at its cause. The
  // mails folder is not cleared between rows: the count of 0 holds over all of them together.
  const Case cases[] = {{"server stopped", true, true, kPassword},
                        {"wrong password", true, false, "ponmlkjihgfedcba"},
                        {"no STARTTLS", false, false, kPassword},
                        {"certificate not trusted", true, false, kPassword, false}};
  for (const auto& c : cases) {
    fs::remove_all(dir / "data");  // no request left pending by the case before
    Start(c.starttls);
    // Started first and then stopped, so that a port has been assigned and the hub finds nobody
    // listening on it.
    if (c.stopFirst) Stop();
    SetBalance(12.5f);
    std::string script = std::string(kSendScript) + kAwaitRetry +
                         "expect-text WithdrawBalance $12.5\n" +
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
    // The kept id is what lets a later start send the same request again instead of a new one.
    EXPECT_EQ(Stored(account::PendingWithdraw::kIdKey).size(), 32u) << c.what << ": still pending";
    // The "server stopped" case has already ended its server.
    if (server.pid) Stop();
  }
}

// A server that stores the mail and then stalls: the window keeps drawing and answering taps
// while the send is out; the app is killed during it, and the next start resends the same
// request.
TEST_F(WithdrawTest, AStalledSendKeepsTheFramesGoingAndAfterAKillTheSameIdGoesAgain) {
  Start(true, " --answer-late");
  SetBalance(12.5f);
  const fs::path reached = dir / "reached.png";
  // The closing await names a text that never appears, which keeps the script, and with it the
  // hub, running until the test kills it. The screenshot before it is the signal that all the
  // checks on the stalled window have passed.
  std::string stalled = std::string(kSendScript) +
                        "frames 120\n"
                        "expect-text WithdrawButFunc/Caption Sending…\n"
                        "tap HideWithdrawUi\nwait 0.5\nexpect-inactive WithdrawUiRt\n"
                        "tap ShowWithdrawUi\nwait 0.5\n"
                        "expect-text WithdrawButFunc/Caption Sending…\n"
                        "expect-text WithdrawBalance $12.5\n"
                        "screenshot " +
                        reached.string() +
                        "\n"
                        "await-text WithdrawStatus never shown\n";
  // Paced frames (no --fast), so the mail is stored while the script is still on its way.
  pid_t hub = fork();
  ASSERT_GE(hub, 0);
  if (hub == 0) {
    // Through "exec" the shell, and then env, are replaced by the next program, so the pid from
    // fork() is the hub's own. Without it the kill below could hit the shell and leave the hub
    // running.
    std::string cmd = "exec env " + MailSettings() + " " HUB_BINARY_DIR "/app/hub --data-dir " +
                      (dir / "data").string() + " --headless --scene 1 --script " +
                      Script(stalled) + " >/dev/null 2>" + (dir / "stderr.txt").string();
    execl("/bin/sh", "sh", "-c", cmd.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  bool running = true;
  // Waits for both signs, the screenshot and the stored mail, as either may come first. It gives
  // up after 60 seconds or as soon as the hub ends by itself.
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
       running && !(fs::exists(reached) && MailCount() == 1) &&
       std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // With WNOHANG, 0 means the child is still running. Any other result ends the loop, and a
    // child that has ended is then already reaped, which is why the kill below happens only while
    // `running` holds.
    running = waitpid(hub, &status, WNOHANG) == 0;
  }
  if (running) {
    kill(hub, SIGKILL);
    waitpid(hub, &status, 0);
  }
  ASSERT_TRUE(running) << "the hub ended by itself: " << Read(dir / "stderr.txt");
  ASSERT_TRUE(fs::exists(reached)) << Read(dir / "stderr.txt");
  ASSERT_EQ(MailCount(), 1) << "the stalling server stored the mail";
  // The server has the mail but the hub never got the answer, so nothing may have been deducted
  // yet.
  EXPECT_FLOAT_EQ(Balance(), 12.5f);
  const std::string id = Stored(account::PendingWithdraw::kIdKey);
  ASSERT_EQ(id.size(), 32u) << "still pending";
  Stop();

  Start();
  // Only opens the window: no address is typed and nothing is tapped to send. The outcome shown
  // must therefore come from the request that was left pending.
  std::string resent = "tap ProfileButton\nwait 0.5\ntap ShowWithdrawUi\n" +
                       std::string(kAwaitSent) + "expect-text WithdrawBalance $0\n";
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + Script(resent), MailSettings()), 0)
      << errors;
  EXPECT_FLOAT_EQ(Balance(), 0);
  // Two mails, one request.
  auto ids = MessageIds();
  ASSERT_EQ(ids.size(), 2u);
  // Both mails must carry the id stored before the kill, so that the receiver can recognise the
  // second as a repeat.
  EXPECT_EQ(ids[0], "withdraw-" + id + "@game-hub");
  EXPECT_EQ(ids[1], ids[0]);
}

// The mail is accepted, and the server never answers the goodbye: the app reports the send at
// once instead of waiting minutes on the closing dialogue.
TEST_F(WithdrawTest, AServerThatStallsAfterAcceptingDoesNotHoldTheOutcome) {
  Start(true, " --stall-at-quit");
  SetBalance(12.5f);
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " +
                    Script(std::string(kSendScript) + kAwaitSent),
                MailSettings()),
            0)
      << errors;
  // An emptied balance and a single mail: the missing goodbye neither undoes the send nor causes a
  // second one.
  EXPECT_FLOAT_EQ(Balance(), 0);
  EXPECT_EQ(MailCount(), 1);
}

TEST_F(WithdrawTest, TheRelayGetsTheRequestAsJsonAndItsAnswerDecides) {
  struct Case {
    const char* what;
    int status;
    const char* body;
    const char* awaitStatus;
    float balance;
    bool pending;
  };
  // The answers fall into three groups. 202 and 200 empty the balance and clear the request; 400
  // shows the relay's reason, keeps the $12.5 and also drops the request, since a repeat would be
  // refused again; 503 and 429 keep both the balance and the request for a later try.
  const Case cases[] = {
      {"queued", 202, "", "Request sent. Your payout is on its way.", 0, false},
      {"repeated id", 200, R"({"id": "x", "state": "sent"})",
       "Request sent. Your payout is on its way.", 0, false},
      {"refused", 400, R"({"error": "balance below 10"})", "Request refused: balance below 10",
       12.5f, false},
      {"the relay's trouble", 503, "{}", "Not sent yet. We will try again shortly.", 12.5f, true},
      {"rate limited", 429, "{}", "Not sent yet. We will try again shortly.", 12.5f, true},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir / "data");
    // Cleared for every case so that the count is 1 and request-1.json is the one this case
    // posted.
    fs::remove_all(mails);
    fs::create_directories(mails);
    StartRelay(c.status, c.body);
    SetBalance(12.5f);
    std::string script =
        std::string(kSendScript) + "await-text WithdrawStatus " + c.awaitStatus + "\n";
    EXPECT_EQ(Hub("--headless --fast --scene 1 --script " + Script(script), RelaySettings()), 0)
        << c.what << ": " << errors;
    EXPECT_FLOAT_EQ(Balance(), c.balance) << c.what;
    EXPECT_EQ(Stored(account::PendingWithdraw::kIdKey).size(), c.pending ? 32u : 0u) << c.what;
    ASSERT_EQ(MailCount(), 1) << c.what;
    auto posted = nlohmann::json::parse(Read(mails / "request-1.json"));
    // Exactly the five fields checked below, so a field added to the request fails here until the
    // test knows it.
    EXPECT_EQ(posted.size(), 5u) << posted;
    EXPECT_EQ(posted["address"], "jo@example.com");
    // A string without the dollar sign, unlike the "$12.5" of the mail.
    EXPECT_EQ(posted["balance"], "12.5");
    EXPECT_EQ(posted["playerEmail"], "null");
    EXPECT_FLOAT_EQ(
        core::MainManager::BalanceOf(posted["moneyText"].get<std::string>()).value_or(-1), 12.5f);
    EXPECT_EQ(posted["id"].get<std::string>().size(), 32u);
    Stop();
  }
}

TEST_F(WithdrawTest, AnHttpsRelayIsReachedOnlyWithItsCertificateTrusted) {
  const struct {
    bool trusted;
    const char* awaitStatus;
    float balance;
  } cases[] = {{true, kAwaitSent, 0}, {false, kAwaitRetry, 12.5f}};
  for (const auto& c : cases) {
    fs::remove_all(dir / "data");
    StartRelay(202, "", true);
    SetBalance(12.5f);
    // Both cases talk to the same kind of TLS relay; only the CA setting differs.
    std::string settings = "HUB_PAYOUT_RELAY=https://127.0.0.1:" + std::to_string(server.port) +
                           (c.trusted ? " HUB_PAYOUT_RELAY_CA_FILE=" + cert.string() : "");
    EXPECT_EQ(Hub("--headless --fast --scene 1 --script " +
                      Script(std::string(kSendScript) + c.awaitStatus),
                  settings),
              0)
        << c.trusted << ": " << errors;
    EXPECT_FLOAT_EQ(Balance(), c.balance) << c.trusted;
    Stop();
  }
  // The folder is kept across both cases, so one file in total means that the untrusted connection
  // failed before the request was handed over.
  EXPECT_EQ(MailCount(), 1) << "only the trusted relay got the request";
}

TEST_F(WithdrawTest, ARequestTheRelayDidNotTakeGoesAgainWithItsIdAtTheNextStart) {
  StartRelay(503, "{}");
  SetBalance(12.5f);
  ASSERT_EQ(
      Hub("--headless --fast --scene 1 --script " + Script(std::string(kSendScript) + kAwaitRetry),
          RelaySettings()),
      0)
      << errors;
  Stop();
  // The data folder stays, and with it the pending request. The settings are built again for the
  // second run because they must name the new relay's port.
  StartRelay(202);
  std::string script = "tap ProfileButton\nwait 0.5\ntap ShowWithdrawUi\n" +
                       std::string(kAwaitSent) + "expect-text WithdrawBalance $0\n";
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + Script(script), RelaySettings()), 0)
      << errors;
  EXPECT_FLOAT_EQ(Balance(), 0);
  auto first = nlohmann::json::parse(Read(mails / "request-1.json"));
  auto second = nlohmann::json::parse(Read(mails / "request-2.json"));
  // The second relay continues the numbering in the shared folder, so the two files are the first
  // try and its repeat.
  EXPECT_EQ(second["id"], first["id"]);
}

// The mailbox values once took 48 s (95 characters) or a crash (80 kB) to check.
TEST_F(WithdrawTest, BadWithdrawalSettingsStopTheStartAtOnceNamingTheSetting) {
  std::string labels;
  // Nine labels of nine characters each, dot included. With "jo@" before and "a!" after them that
  // is 86 characters which read as an address until the final "!".
  for (int i = 0; i < 9; ++i) labels += "aaaaaaaa.";
  const std::string mail = "HUB_SMTP_HOST=127.0.0.1 HUB_SMTP_USER=" + std::string(kUser) +
                           " HUB_SMTP_PASSWORD=" + kPassword + " HUB_PAYOUT_MAILBOX=";
  // No server runs in this test: each of these values has to be turned down while the settings are
  // checked.
  const std::pair<std::string, const char*> cases[] = {
      {mail + "jo@" + labels + "a!", "HUB_PAYOUT_MAILBOX must be an e-mail address"},
      {mail + std::string(80000, 'a'), "HUB_PAYOUT_MAILBOX must be an e-mail address"},
      {"HUB_PAYOUT_RELAY=http://relay.example.com", "HUB_PAYOUT_RELAY must use https://"},
      {"HUB_PAYOUT_RELAY=ftp://relay.example.com", "HUB_PAYOUT_RELAY must start with https://"},
      {"HUB_PAYOUT_RELAY=https://relay.example.com HUB_PAYOUT_RELAY_CA_FILE=/no/such.pem",
       "HUB_PAYOUT_RELAY_CA_FILE cannot be read"},
  };
  for (const auto& [environment, message] : cases) {
    EXPECT_EQ(Hub("--headless --fast --scene 1 --frames 2", environment), 2) << message;
    // Only the first 300 characters are printed on failure, in case the message repeats the
    // 80,000-character value.
    EXPECT_NE(errors.find(message), std::string::npos) << errors.substr(0, 300);
  }
}

}  // namespace
