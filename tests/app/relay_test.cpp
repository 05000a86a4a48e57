// hub-relay end to end: the built binary on 127.0.0.1 with a self-signed certificate, the test
// mail server of the withdrawal tests, and hub-desk reading the mails and the relay's store.
// Every process is bounded: the relay by an alarm that outlives exec, the mail server by its own
// two minutes, and both are killed by the test's end.
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "account/pending_withdraw.h"
#include "core/main_manager.h"
#include "platform/store/settings_store.h"
#include "platform/util/app_settings.h"
#include "tests/app/payout_test.h"
#include "tests/app/test_servers.h"
#include "tests/support/postgres_cluster.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kUser = "desk@mail.example.com";
constexpr const char* kPassword = "abcdefghijklmnop";
constexpr const char* kId = "0123456789abcdef0123456789abcdef";
constexpr int kRelaySeconds = 120;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A mail server that takes connections and never says a word.
class StalledMailServer {
 public:
  StalledMailServer() {
    sock_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(sock_, reinterpret_cast<sockaddr*>(&address), size);
    listen(sock_, 16);
    getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  ~StalledMailServer() { close(sock_); }
  int port = 0;

 private:
  int sock_;
};

// Passes one connection's bytes on to the relay and throws its answer away: to the app, a
// request that reached the relay and was never answered.
class AnswerDroppingProxy {
 public:
  explicit AnswerDroppingProxy(int relayPort) : relayPort_(relayPort) {
    sock_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    bind(sock_, reinterpret_cast<sockaddr*>(&address), size);
    listen(sock_, 4);
    getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~AnswerDroppingProxy() {
    stop_ = true;
    thread_.join();
    close(sock_);
  }
  int port = 0;

 private:
  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    return address;
  }
  void Serve() {
    int client = -1, relay = -1;
    char buffer[4096];
    for (auto until = std::chrono::steady_clock::now() + 90s;
         !stop_ && std::chrono::steady_clock::now() < until;) {
      pollfd fds[3] = {{sock_, POLLIN, 0}, {client, POLLIN, 0}, {relay, POLLIN, 0}};
      if (poll(fds, 3, 50) <= 0) continue;
      if ((fds[0].revents & POLLIN) && client < 0) {
        client = accept(sock_, nullptr, nullptr);
        relay = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(relayPort_);
        connect(relay, reinterpret_cast<sockaddr*>(&address), sizeof address);
      }
      if (fds[1].revents & POLLIN) {
        ssize_t n = read(client, buffer, sizeof buffer);
        if (n > 0) write(relay, buffer, size_t(n));
      }
      if (fds[2].revents & POLLIN) read(relay, buffer, sizeof buffer);  // dropped
    }
    if (client >= 0) close(client);
    if (relay >= 0) close(relay);
  }

  int relayPort_;
  int sock_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// Taps through to the withdraw window, types the address and sends.
constexpr const char* kSendScript = R"(
tap ProfileButton
wait 0.5
tap ShowWithdrawUi
wait 0.5
expect-text WithdrawBalance $12.5
tap emailIF
type jo@example.com
frames 2
tap WithdrawButFunc
)";
constexpr const char* kAwaitSent =
    "await-text WithdrawStatus Request sent. Your payout is on its way.\n"
    "expect-text WithdrawBalance $0\n";

class RelayEndToEnd : public test::PayoutTest {
 protected:
  RelayEndToEnd() {
    store = (dir / "relay.db").string();
  }
  ~RelayEndToEnd() override {
    KillRelay();
  }

  void StartMailServer() {
    mailServer.Start("smtp_server.py " + mails.string() + " " + kUser + " " + kPassword + " " +
                     cert.string() + " " + (dir / "key.pem").string());
    mailPort = mailServer.port;
  }

  // Starts hub-relay on a free port; its log goes to relay-N.log.
  void StartRelay(int smtpPort, const std::vector<std::string>& extra = {}, bool tls = true) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    for (std::string setting : std::vector<std::string>{
             "HUB_SMTP_HOST=127.0.0.1", "HUB_SMTP_PORT=" + std::to_string(smtpPort),
             std::string("HUB_SMTP_USER=") + kUser, std::string("HUB_SMTP_PASSWORD=") + kPassword,
             std::string("HUB_PAYOUT_MAILBOX=payout@example.com"),
             "HUB_SMTP_CA_FILE=" + cert.string(), std::string("HUB_RELAY_LISTEN=127.0.0.1:0"),
             "HUB_RELAY_STORE=" + store})
      env.push_back(setting);
    if (tls) {
      env.push_back("HUB_RELAY_TLS_CERT=" + cert.string());
      env.push_back("HUB_RELAY_TLS_KEY=" + (dir / "key.pem").string());
    }
    for (const auto& setting : extra) env.push_back(setting);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = std::string(HUB_BINARY_DIR) + "/app/hub-relay";
    std::string dataDir = (dir / "relay-data").string();
    relayLog = dir / ("relay-" + std::to_string(++relayStarts) + ".log");
    std::string log = relayLog.string();
    char* argv[] = {binary.data(), const_cast<char*>("--data-dir"), dataDir.data(), nullptr};
    relayTls = tls;
    relayPid = fork();
    if (relayPid == 0) {
      int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      dup2(fd, 2);
      alarm(kRelaySeconds);  // survives exec: a relay left behind ends by itself
      execve(binary.c_str(), argv, envp.data());
      _exit(127);
    }
    auto until = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < until) {
      std::string text = ReadFile(relayLog);
      const std::string start =
          tls ? "listening on https://127.0.0.1:" : "listening on http://127.0.0.1:";
      size_t at = text.find(start);
      if (at != std::string::npos) {
        relayPort = std::atoi(text.c_str() + at + start.size());
        return;
      }
      std::this_thread::sleep_for(20ms);
    }
    FAIL() << "hub-relay did not start: " << ReadFile(relayLog);
  }
  void KillRelay() {
    if (!relayPid) return;
    kill(relayPid, SIGKILL);
    waitpid(relayPid, nullptr, 0);
    relayPid = 0;
  }

  std::unique_ptr<httplib::Client> Client() {
    auto client = std::make_unique<httplib::Client>(
        (relayTls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(relayPort));
    client->set_ca_cert_path(cert.c_str());
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(5);
    client->set_read_timeout(5);
    return client;
  }
  static std::string Request(const std::string& id, const char* balance,
                             const std::string& moneyText) {
    return R"({"id":")" + id + R"(","address":"jo@example.com","balance":")" + balance +
           R"(","moneyText":")" + moneyText + R"(","playerEmail":"jo@sign.in"})";
  }
  httplib::Result Post(const std::string& body) {
    return Client()->Post("/withdrawals", body, "application/json");
  }
  // Polls the request's state until it is `state` (at most 20 s).
  bool WaitForState(const std::string& id, const std::string& state) {
    auto until = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < until) {
      auto answer = Client()->Get("/withdrawals/" + id);
      if (answer && answer->body.find("\"state\":\"" + state + "\"") != std::string::npos)
        return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  int MailCount() const {
    return int(std::distance(fs::directory_iterator(mails), fs::directory_iterator()));
  }
  int Desk(const std::string& args, std::string& output) {
    std::string cmd = "timeout 60 " + std::string(HUB_BINARY_DIR) + "/app/hub-desk " + args + " >" +
                      (dir / "desk.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    output = ReadFile(dir / "desk.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The relay's logs hold no secret.
  void ExpectNoSecretLogged() {
    for (int n = 1; n <= relayStarts; ++n) {
      std::string log = ReadFile(dir / ("relay-" + std::to_string(n) + ".log"));
      EXPECT_EQ(log.find(kPassword), std::string::npos) << log;
      EXPECT_EQ(log.find(std::getenv("HUB_MONEY_KEY")), std::string::npos) << log;
    }
  }

  std::string AppRelay(int port, bool tls = true) const {
    return tls ? "HUB_PAYOUT_RELAY=https://127.0.0.1:" + std::to_string(port) +
                     " HUB_PAYOUT_RELAY_CA_FILE=" + cert.string()
               : "HUB_PAYOUT_RELAY=http://127.0.0.1:" + std::to_string(port);
  }

  std::string store;
  test::ScriptServer mailServer;
  int mailPort = 0;
  pid_t relayPid = 0;
  int relayPort = 0, relayStarts = 0;
  bool relayTls = true;
  fs::path relayLog;
};

TEST_F(RelayEndToEnd, AnAcceptedRequestIsMailedWithItsSixLinesAndItsId) {
  StartMailServer();
  StartRelay(mailPort);
  std::string moneyText = *core::MainManager::MoneyTextOf(12.5f);
  auto answer = Post(Request(kId, "12.5", moneyText));
  ASSERT_TRUE(answer) << httplib::to_string(answer.error());
  EXPECT_EQ(answer->status, 202) << answer->body;
  ASSERT_TRUE(WaitForState(kId, "sent")) << ReadFile(relayLog);
  ASSERT_EQ(MailCount(), 1);

  std::string mail = ReadFile(mails / "mail-1.eml");
  EXPECT_NE(mail.find("Subject: Withdraw request\r\n"), std::string::npos) << mail;
  EXPECT_NE(mail.find(std::string("Message-ID: <withdraw-") + kId + "@game-hub>\r\n"),
            std::string::npos)
      << mail;
  std::string body = mail.substr(mail.find("\r\n\r\n") + 4);
  EXPECT_EQ(body,
            "Paypal email: jo@example.com\r\nMoney: $12.5\r\n \r\nFB email: jo@sign.in\r\n"
            " \r\nEncrypted Money: " +
                moneyText + "\r\n");

  std::string report;
  EXPECT_EQ(Desk("relay " + store, report), 0) << report;
  EXPECT_EQ(report, std::string(kId) +
                        "  sent  jo@example.com  $12.5  holds $12.5  agree yes\n"
                        "1 requests, 0 disagree, 0 duplicates\n");
  ExpectNoSecretLogged();
}

TEST_F(RelayEndToEnd, ATamperedMoneyTextIsRefusedWithAReasonAndNothingIsMailed) {
  StartMailServer();
  StartRelay(mailPort);
  auto answer = Post(Request(kId, "99", *core::MainManager::MoneyTextOf(12.5f)));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 400);
  EXPECT_EQ(answer->body, R"({"error":"the money text does not hold the stated balance"})");
  auto state = Client()->Get(std::string("/withdrawals/") + kId);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->status, 404) << "nothing stored";
  std::this_thread::sleep_for(1500ms);  // more than the mailer's poll
  EXPECT_EQ(MailCount(), 0);
}

TEST_F(RelayEndToEnd, AStalledMailServerNeverBlocksIntake) {
  StalledMailServer stalled;
  StartRelay(stalled.port, {"HUB_RELAY_ADDRESS_RATE=100"});
  std::string moneyText = *core::MainManager::MoneyTextOf(12.5f);
  auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < 20; ++n) {
    std::string id = std::string(30, 'a') + char('a' + n / 10) + char('0' + n % 10);
    auto answer = Post(Request(id, "12.5", moneyText));
    ASSERT_TRUE(answer) << n;
    EXPECT_EQ(answer->status, 202) << n;
  }
  // The mailer waits on the silent server for its whole timeout (20 s) meanwhile.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  auto state = Client()->Get(std::string("/withdrawals/") + std::string(30, 'a') + "a0");
  ASSERT_TRUE(state);
  EXPECT_EQ(state->body.find("queued") != std::string::npos, true) << state->body;
}

TEST_F(RelayEndToEnd, BadSettingsStopItWithoutShowingASecret) {
  struct Case {
    std::string environment;
    std::string args;
    int status;
    const char* says;
  };
  const std::string mail = std::string("HUB_SMTP_HOST=127.0.0.1 HUB_SMTP_USER=") + kUser +
                           " HUB_SMTP_PASSWORD=" + kPassword +
                           " HUB_PAYOUT_MAILBOX=payout@example.com";
  const Case cases[] = {
      {"", "--web /no/such/folder", 2, "Directory does not exist"},
      {"", "", 2, "HUB_SMTP_HOST"},
      {mail + " HUB_RELAY_LISTEN=0.0.0.0:8443", "", 2, "HUB_RELAY_TLS_CERT"},
      {mail + " HUB_SMTP_PASSWORD=short", "", 2, "HUB_SMTP_PASSWORD"},
      {mail + " HUB_RELAY_STORE=postgresql://relay:pgsecret99@127.0.0.1:1/relay", "", 1,
       "cannot connect to PostgreSQL"},
  };
  for (const auto& c : cases) {
    std::string output;
    std::string cmd = "timeout 60 env " + c.environment + " " + HUB_BINARY_DIR +
                      "/app/hub-relay --data-dir " + (dir / "relay-data").string() + " " + c.args +
                      " >" + (dir / "out.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    output = ReadFile(dir / "out.txt");
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status) << c.args << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << c.args << ": " << output;
    for (const char* secret : {kPassword, "pgsecret99", (const char*)std::getenv("HUB_MONEY_KEY")})
      EXPECT_EQ(output.find(secret), std::string::npos) << output;
  }
}

TEST_F(RelayEndToEnd, TheAppWithdrawsThroughTheRelayAndTheMailHasItsSixLines) {
  StartMailServer();
  StartRelay(mailPort);
  SetBalance(12.5f);
  ASSERT_EQ(
      Hub("--headless --fast --scene 1 --script " + Script(std::string(kSendScript) + kAwaitSent),
          "timeout 120 env " + AppRelay(relayPort)),
      0)
      << errors;
  EXPECT_FLOAT_EQ(Balance(), 0);
  platform::SettingsStore app(AppStore());
  EXPECT_EQ(app.GetString(account::PendingWithdraw::kIdKey), "")
      << "the accepted request is cleared";

  std::string log = ReadFile(relayLog);
  size_t at = log.find("Relay: request ");
  ASSERT_NE(at, std::string::npos) << log;
  std::string id = log.substr(at + 15, 32);
  ASSERT_TRUE(WaitForState(id, "sent")) << ReadFile(relayLog);
  ASSERT_EQ(MailCount(), 1);
  std::string mail = ReadFile(mails / "mail-1.eml");
  EXPECT_NE(mail.find("Message-ID: <withdraw-" + id + "@game-hub>\r\n"), std::string::npos);
  std::string body = mail.substr(mail.find("\r\n\r\n") + 4);
  const std::string start =
      "Paypal email: jo@example.com\r\nMoney: $12.5\r\n \r\nFB email: null\r\n"
      " \r\nEncrypted Money: ";
  ASSERT_EQ(body.substr(0, start.size()), start) << body;
  std::string moneyText = body.substr(start.size(), body.find("\r\n", start.size()) - start.size());
  EXPECT_FLOAT_EQ(core::MainManager::BalanceOf(moneyText).value_or(-1), 12.5f);
  EXPECT_EQ(ReadFile(dir / "data" / "hub.log").find(kPassword), std::string::npos);
  ExpectNoSecretLogged();
}

TEST_F(RelayEndToEnd, TheAppKilledAfterPostingResendsTheSameIdAndTheDeskShowsOneRequest) {
  StartMailServer();
  StartRelay(mailPort, {}, /*tls=*/false);
  SetBalance(12.5f);
  // The post reaches the relay, which stores it; its answer never reaches the app, which is
  // killed while it waits.
  {
    AnswerDroppingProxy proxy(relayPort);
    pid_t hub = fork();
    ASSERT_GE(hub, 0);
    if (hub == 0) {
      std::string cmd = "exec env " + AppRelay(proxy.port, false) +
                        " " HUB_BINARY_DIR "/app/hub --data-dir " + (dir / "data").string() +
                        " --headless --scene 1 --script " +
                        Script(std::string(kSendScript) + "await-text WithdrawStatus never\n") +
                        " >/dev/null 2>" + (dir / "stderr.txt").string();
      alarm(kRelaySeconds);
      execl("/bin/sh", "sh", "-c", cmd.c_str(), nullptr);
      _exit(127);
    }
    auto until = std::chrono::steady_clock::now() + 60s;
    while (ReadFile(relayLog).find(" queued") == std::string::npos &&
           std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(20ms);
    kill(hub, SIGKILL);
    waitpid(hub, nullptr, 0);
  }
  std::string log = ReadFile(relayLog);
  size_t at = log.find("Relay: request ");
  ASSERT_NE(at, std::string::npos) << log << ReadFile(dir / "stderr.txt");
  std::string id = log.substr(at + 15, 32);
  {
    platform::SettingsStore app(AppStore());
    EXPECT_EQ(app.GetString(account::PendingWithdraw::kIdKey), id) << "still pending in the app";
  }
  EXPECT_FLOAT_EQ(Balance(), 12.5f);

  // The next start sends the pending request again, straight to the relay: the same id.
  std::string resent =
      "tap ProfileButton\nwait 0.5\ntap ShowWithdrawUi\n" + std::string(kAwaitSent);
  ASSERT_EQ(Hub("--headless --fast --scene 1 --script " + Script(resent),
                "timeout 120 env " + AppRelay(relayPort, false)),
            0)
      << errors;
  EXPECT_FLOAT_EQ(Balance(), 0);
  ASSERT_TRUE(WaitForState(id, "sent")) << ReadFile(relayLog);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(MailCount(), 1);
  std::string listing;
  EXPECT_EQ(Desk("relay " + store, listing), 0) << listing;
  EXPECT_EQ(listing, id + "  sent  jo@example.com  $12.5  holds $12.5  agree yes\n"
                          "1 requests, 0 disagree, 0 duplicates\n");
}

enum class Store { Sqlite, Postgres };

class RelayRestart : public RelayEndToEnd, public ::testing::WithParamInterface<Store> {};

TEST_P(RelayRestart, ARelayKilledBeforeMailingMailsOnceAfterItsRestart) {
  std::unique_ptr<test::PostgresCluster> cluster;
  if (GetParam() == Store::Postgres) {
    cluster = std::make_unique<test::PostgresCluster>();
    ASSERT_FALSE(cluster->uri.empty()) << cluster->error;
    store = cluster->uri;
  }
  // The mail server is not up yet: the relay stores the request, fails to mail it, and dies.
  StartRelay(test::PostgresCluster::FreePort());  // a mail server not yet started
  std::string body = Request(kId, "12.5", *core::MainManager::MoneyTextOf(12.5f));
  auto answer = Post(body);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 202) << answer->body;
  auto until = std::chrono::steady_clock::now() + 10s;
  while (ReadFile(relayLog).find("failed (try 1)") == std::string::npos &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(20ms);
  KillRelay();

  StartMailServer();
  StartRelay(mailPort);
  ASSERT_TRUE(WaitForState(kId, "sent")) << ReadFile(relayLog);
  // The app, killed after posting, sends the same id again: the first answer, no second mail.
  auto resent = Post(body);
  ASSERT_TRUE(resent);
  EXPECT_EQ(resent->status, 200);
  EXPECT_EQ(resent->body, std::string(R"({"id":")") + kId + R"(","state":"sent"})");
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(MailCount(), 1);

  std::string listing;
  EXPECT_EQ(Desk("relay " + store, listing), 0) << listing;
  EXPECT_NE(listing.find("1 requests, 0 disagree, 0 duplicates"), std::string::npos) << listing;
  ExpectNoSecretLogged();
}

INSTANTIATE_TEST_SUITE_P(Stores, RelayRestart, ::testing::Values(Store::Sqlite, Store::Postgres),
                         [](const auto& info) {
                           return info.param == Store::Sqlite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
