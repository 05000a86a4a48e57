// The relay's endpoints over HTTPS on the loopback address, in process: the answers of the
// contract (202, 200 for a repeat, 400 with a reason, 404, 413, 429 with Retry-After), CORS for
// the allowed origins only, and no secret in any answer.
#include "app/relay/relay.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/main_manager.h"
#include "platform/util/log.h"

namespace {
namespace fs = std::filesystem;
using app::relay::RelaySettings;

constexpr const char* kPassword = "abcdefghijklmnop";
constexpr const char* kId = "0123456789abcdef0123456789abcdef";

class RelayTest : public ::testing::Test {
 protected:
  RelayTest() {
    platform::log::SetQuiet(true);
    fs::create_directories(dir);
    std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
        (dir / "key.pem").string() + " -out " + (dir / "cert.pem").string() + " 2>/dev/null";
    EXPECT_EQ(std::system(make.c_str()), 0);
    settings.Set("HUB_MONEY_KEY", std::getenv("HUB_MONEY_KEY"));
    settings.Set("HUB_SMTP_HOST", "127.0.0.1");
    settings.Set("HUB_SMTP_PORT", "1");  // nothing listens: mails fail and wait for a retry
    settings.Set("HUB_SMTP_USER", "desk@example.com");
    settings.Set("HUB_SMTP_PASSWORD", kPassword);
    settings.Set("HUB_PAYOUT_MAILBOX", "payout@example.com");
    settings.Set("HUB_RELAY_LISTEN", "127.0.0.1:0");
    settings.Set("HUB_RELAY_TLS_CERT", (dir / "cert.pem").string());
    settings.Set("HUB_RELAY_TLS_KEY", (dir / "key.pem").string());
    settings.Set("HUB_RELAY_STORE", (dir / "relay.db").string());
    settings.Set("HUB_RELAY_ORIGINS", "https://play.example.com");
    platform::AppSettings::SetCurrent(settings);
  }
  ~RelayTest() override {
    if (server) server->Stop();
    if (serving.joinable()) serving.join();
    if (mailer) mailer->Stop();
    fs::remove_all(dir);
  }

  void Start(const std::string& staticDir = "") {
    auto read = RelaySettings::FromSettings(settings);
    ASSERT_TRUE(read) << read.error();
    relaySettings = *read;
    auto opened = app::relay::RequestStore::Open(relaySettings.store);
    ASSERT_TRUE(opened) << opened.error();
    store = std::move(*opened);
    platform::HttpServer::Options options;
    options.certFile = relaySettings.certFile;
    options.keyFile = relaySettings.keyFile;
    options.staticDir = staticDir;
    auto listening = platform::HttpServer::Open(options);
    ASSERT_TRUE(listening) << listening.error();
    server = std::move(*listening);
    mailer = std::make_unique<app::relay::Mailer>(*store, relaySettings.mail);
    endpoints = std::make_unique<app::relay::Relay>(relaySettings, *store, *mailer);
    endpoints->Serve(*server);
    serving = std::thread([this] { server->Run(); });
  }

  std::unique_ptr<httplib::SSLClient> Client() {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server->port());
    client->set_ca_cert_path((dir / "cert.pem").c_str());
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(5);
    client->set_read_timeout(5);
    return client;
  }
  httplib::Result Post(const std::string& body, httplib::Headers headers = {},
                       const char* type = "application/json") {
    auto result = Client()->Post("/withdrawals", headers, body, type);
    if (result) answers += result->body;
    return result;
  }
  static std::string Body(const std::string& id, const std::string& address, const char* balance,
                          const std::string& moneyText) {
    return R"({"id":")" + id + R"(","address":")" + address + R"(","balance":")" + balance +
           R"(","moneyText":")" + moneyText + R"(","playerEmail":"null"})";
  }
  static std::string Valid(const std::string& id = kId,
                           const std::string& address = "jo@example.com") {
    return Body(id, address, "12.5", *core::MainManager::MoneyTextOf(12.5f));
  }

  fs::path dir = fs::temp_directory_path() / ("hub_relay_" + std::to_string(::getpid()));
  platform::AppSettings settings;
  RelaySettings relaySettings;
  std::unique_ptr<app::relay::RequestStore> store;
  std::unique_ptr<platform::HttpServer> server;
  std::unique_ptr<app::relay::Mailer> mailer;
  std::unique_ptr<app::relay::Relay> endpoints;
  std::thread serving;
  std::string answers;  // every answer's body, to look for secrets
};

TEST_F(RelayTest, AnswersAsTheContractSays) {
  Start();
  auto first = Post(Valid());
  ASSERT_TRUE(first) << httplib::to_string(first.error());
  EXPECT_EQ(first->status, 202);
  EXPECT_EQ(first->body, std::string(R"({"id":")") + kId + R"(","state":"queued"})");

  // A repeat of the id, whatever it carries, gets the first answer's state and changes nothing.
  auto repeat = Post(Body(kId, "thief@example.com", "99", "junk"));
  ASSERT_TRUE(repeat);
  EXPECT_EQ(repeat->status, 200);
  EXPECT_EQ(repeat->body, first->body);
  EXPECT_EQ((*store->All())[0].request.address, "jo@example.com");

  auto state = Client()->Get(std::string("/withdrawals/") + kId);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->status, 200);
  EXPECT_EQ(state->body, first->body);
  for (const char* path :
       {"/withdrawals/ffffffffffffffffffffffffffffffff", "/withdrawals/x", "/withdrawals", "/"}) {
    auto missing = Client()->Get(path);
    ASSERT_TRUE(missing) << path;
    EXPECT_EQ(missing->status, 404) << path;
  }

  struct Refused {
    std::string body;
    const char* type;
    int status;
    const char* reason;
  };
  const std::string other = "11111111111111111111111111111111";
  const Refused refused[] = {
      {"{", "application/json", 400, "not JSON"},
      {Valid(other), "text/plain", 400, "application/json"},
      {Body(other, "jo@example.com", "99", *core::MainManager::MoneyTextOf(12.5f)),
       "application/json", 400, "does not hold the stated balance"},
      {Body(other, "jo@example.com", "5", *core::MainManager::MoneyTextOf(5)), "application/json",
       400, "below $10"},
      {Body(other, "not-an-address", "12.5", *core::MainManager::MoneyTextOf(12.5f)),
       "application/json", 400, "address"},
      {std::string(5000, ' '), "application/json", 413, "too large"},
  };
  for (const auto& r : refused) {
    auto answer = Post(r.body, {}, r.type);
    ASSERT_TRUE(answer) << r.reason;
    EXPECT_EQ(answer->status, r.status) << r.reason;
    EXPECT_NE(answer->body.find(r.reason), std::string::npos) << answer->body;
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
  }
  EXPECT_EQ(store->All()->size(), 1u) << "nothing refused was stored";
  for (const char* secret : {kPassword, (const char*)std::getenv("HUB_MONEY_KEY")})
    EXPECT_EQ(answers.find(secret), std::string::npos);
}

TEST_F(RelayTest, OnlyTheAllowedOriginsGetCors) {
  Start();
  httplib::Headers allowed{{"Origin", "https://play.example.com"}};
  httplib::Headers other{{"Origin", "https://evil.example.com"}};

  auto preflight = Client()->Options("/withdrawals", allowed);
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "https://play.example.com");
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
  auto refusedPreflight = Client()->Options("/withdrawals", other);
  ASSERT_TRUE(refusedPreflight);
  EXPECT_EQ(refusedPreflight->status, 403);
  EXPECT_FALSE(refusedPreflight->has_header("Access-Control-Allow-Origin"));

  auto post = Post(Valid(), allowed);
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 202);
  EXPECT_EQ(post->get_header_value("Access-Control-Allow-Origin"), "https://play.example.com");
  auto foreign = Post(Valid("22222222222222222222222222222222"), other);
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->status, 403);
  EXPECT_FALSE(foreign->has_header("Access-Control-Allow-Origin"));
  EXPECT_EQ(store->All()->size(), 1u);
}

TEST_F(RelayTest, RateLimitsPerClientAndPerPayoutAddress) {
  settings.Set("HUB_RELAY_ADDRESS_RATE", "2");
  Start();
  auto id = [](int n) { return std::string(31, 'a') + char('0' + n); };
  EXPECT_EQ(Post(Valid(id(1)))->status, 202);
  EXPECT_EQ(Post(Valid(id(2)))->status, 202);
  auto third = Post(Valid(id(3)));
  EXPECT_EQ(third->status, 429) << "a third request for one address within the hour";
  EXPECT_GT(std::stoi(third->get_header_value("Retry-After")), 0);
  EXPECT_EQ(Post(Valid(id(1)))->status, 200) << "a repeat is not a new request";
  EXPECT_EQ(Post(Valid(id(4), "ann@example.com"))->status, 202);
}

TEST_F(RelayTest, RateLimitsPerClient) {
  settings.Set("HUB_RELAY_CLIENT_RATE", "3");
  Start();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Client()->Get(std::string("/withdrawals/") + kId)->status, 404);
  auto limited = Post(Valid());
  EXPECT_EQ(limited->status, 429);
  EXPECT_TRUE(limited->has_header("Retry-After"));
}

TEST_F(RelayTest, PlainHttpGetsNoExchangeOnTheTlsPort) {
  Start();
  httplib::Client plain("127.0.0.1", server->port());
  plain.set_connection_timeout(2);
  plain.set_read_timeout(2);
  auto answer = plain.Post("/withdrawals", Valid(), "application/json");
  EXPECT_TRUE(!answer || answer->status == 400) << "no plain-text exchange on the TLS port";
  EXPECT_TRUE(store->All()->empty());
}

TEST_F(RelayTest, ServesTheWebBuildBesideTheEndpoints) {
  fs::create_directories(dir / "web");
  std::ofstream(dir / "web" / "index.html") << "<p>the hub</p>";
  Start((dir / "web").string());
  auto page = Client()->Get("/index.html");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->body, "<p>the hub</p>");
  EXPECT_EQ(Client()->Get("/../relay.db")->status, 404);
  EXPECT_EQ(Post(Valid())->status, 202);
}

}  // namespace
