// hub-relay end to end: the built binary on 127.0.0.1 with a self-signed certificate, the test
// mail server of the withdrawal tests, and hub-desk reading the mails and the relay's store.
// Every process is bounded: the relay by an alarm that outlives exec, the mail server by its own
// two minutes, and both are killed by the test's end.
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "core/main_manager.h"
#include "platform/util/app_settings.h"
#include "tests/app/hub_runner.h"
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

// A port on the loopback address that nothing listens on (for a mail server not yet started).
int ClosedPort() {
  int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  bind(sock, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
  close(sock);
  return ntohs(address.sin_port);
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

class RelayEndToEnd : public test::HubTest {
 protected:
  RelayEndToEnd() {
    platform::AppSettings settings;
    settings.Set(MainManager::kMoneyKeySetting, std::getenv("HUB_MONEY_KEY"));
    platform::AppSettings::SetCurrent(settings);
    std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
        (dir / "key.pem").string() + " -out " + cert.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(make.c_str()), 0) << "openssl makes the test certificate";
    fs::create_directories(mails);
    store = (dir / "relay.db").string();
  }
  ~RelayEndToEnd() override {
    KillRelay();
    if (mailPid) StopMailServer();
  }

  void StartMailServer() {
    std::string cmd = "exec /usr/bin/python3 " HUB_SOURCE_DIR "/tests/app/smtp_server.py " +
                      mails.string() + " " + kUser + " " + kPassword + " " + cert.string() + " " +
                      (dir / "key.pem").string();
    mailOutput = popen(cmd.c_str(), "r");
    ASSERT_TRUE(mailOutput);
    char line[128] = "";
    ASSERT_TRUE(std::fgets(line, sizeof line, mailOutput)) << "the mail server did not start";
    ASSERT_EQ(std::sscanf(line, "ready %d %d", &mailPort, &mailPid), 2) << line;
  }
  void StopMailServer() {
    kill(mailPid, SIGTERM);
    pclose(mailOutput);
    mailPid = 0;
  }

  // Starts hub-relay on a free port; its log goes to relay-N.log.
  void StartRelay(int smtpPort, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    for (std::string setting : std::vector<std::string>{
             "HUB_SMTP_HOST=127.0.0.1", "HUB_SMTP_PORT=" + std::to_string(smtpPort),
          std::string("HUB_SMTP_USER=") + kUser, std::string("HUB_SMTP_PASSWORD=") + kPassword,
          std::string("HUB_PAYOUT_MAILBOX=payout@example.com"), "HUB_SMTP_CA_FILE=" + cert.string(),
          std::string("HUB_RELAY_LISTEN=127.0.0.1:0"), "HUB_RELAY_TLS_CERT=" + cert.string(),
          "HUB_RELAY_TLS_KEY=" + (dir / "key.pem").string(), "HUB_RELAY_STORE=" + store})
      env.push_back(setting);
    for (const auto& setting : extra) env.push_back(setting);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = std::string(HUB_BINARY_DIR) + "/app/hub-relay";
    std::string dataDir = (dir / "relay-data").string();
    relayLog = dir / ("relay-" + std::to_string(++relayStarts) + ".log");
    std::string log = relayLog.string();
    char* argv[] = {binary.data(), const_cast<char*>("--data-dir"), dataDir.data(), nullptr};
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
      size_t at = text.find("listening on https://127.0.0.1:");
      if (at != std::string::npos) {
        relayPort = std::atoi(text.c_str() + at + std::strlen("listening on https://127.0.0.1:"));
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

  std::unique_ptr<httplib::SSLClient> Client() {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", relayPort);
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
    std::string cmd = "timeout 60 " + std::string(HUB_BINARY_DIR) + "/app/hub-desk " + args +
                      " >" + (dir / "desk.txt").string() + " 2>&1";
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

  fs::path cert = dir / "cert.pem";
  fs::path mails = dir / "mails";
  std::string store;
  FILE* mailOutput = nullptr;
  int mailPort = 0, mailPid = 0;
  pid_t relayPid = 0;
  int relayPort = 0, relayStarts = 0;
  fs::path relayLog;
};

TEST_F(RelayEndToEnd, AnAcceptedRequestIsMailedWithItsSixLinesAndItsId) {
  StartMailServer();
  StartRelay(mailPort);
  std::string moneyText = *MainManager::MoneyTextOf(12.5f);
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
  EXPECT_EQ(body, "Paypal email: jo@example.com\r\nMoney: $12.5\r\n \r\nFB email: jo@sign.in\r\n"
                  " \r\nEncrypted Money: " + moneyText + "\r\n");

  std::string report;
  EXPECT_EQ(Desk("relay " + store, report), 0) << report;
  EXPECT_EQ(report, std::string(kId) + "  sent  jo@example.com  $12.5  holds $12.5  agree yes\n"
                                       "1 requests, 0 disagree, 0 duplicates\n");
  ExpectNoSecretLogged();
}

TEST_F(RelayEndToEnd, ATamperedMoneyTextIsRefusedWithAReasonAndNothingIsMailed) {
  StartMailServer();
  StartRelay(mailPort);
  auto answer = Post(Request(kId, "99", *MainManager::MoneyTextOf(12.5f)));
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
  std::string moneyText = *MainManager::MoneyTextOf(12.5f);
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
  StartRelay(ClosedPort());
  std::string body = Request(kId, "12.5", *MainManager::MoneyTextOf(12.5f));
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
