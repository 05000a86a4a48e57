// hub-relay's settings: what a complete set gives, and a clear refusal naming the setting (never
// a secret's value) for each missing or bad one; TLS is required off the loopback address.
#include "app/relay/relay_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using app::relay::RelaySettings;

constexpr const char* kPassword = "abcdefghijklmnop";

class RelaySettingsTest : public ::testing::Test {
 protected:
  RelaySettingsTest() {
    fs::create_directories(dir);
    std::ofstream(dir / "cert.pem") << "certificate";
    std::ofstream(dir / "key.pem") << "key";
  }
  ~RelaySettingsTest() override { fs::remove_all(dir); }

  platform::AppSettings Complete() const {
    return platform::AppSettings::Parse(
        "HUB_MONEY_KEY = " + std::string(std::getenv("HUB_MONEY_KEY")) +
            "\nHUB_SMTP_HOST = mail.example.com\nHUB_SMTP_USER = desk@example.com\n"
            "HUB_SMTP_PASSWORD = " +
            kPassword +
            "\nHUB_PAYOUT_MAILBOX = payout@example.com\n"
            "HUB_RELAY_LISTEN = 0.0.0.0:443\nHUB_RELAY_TLS_CERT = " +
            (dir / "cert.pem").string() + "\nHUB_RELAY_TLS_KEY = " + (dir / "key.pem").string() +
            "\nHUB_RELAY_STORE = postgresql://relay:pgsecret@db/relay\n"
            "HUB_RELAY_ORIGINS = https://play.example.com, http://localhost:8000\n"
            "HUB_RELAY_CLIENT_RATE = 120\n",
        "test");
  }

  fs::path dir = fs::temp_directory_path() / ("hub_relay_settings_" + std::to_string(::getpid()));
};

TEST_F(RelaySettingsTest, ACompleteSetIsReadWholly) {
  auto settings = RelaySettings::FromSettings(Complete());
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->host, "0.0.0.0");
  EXPECT_EQ(settings->port, 443);
  EXPECT_FALSE(settings->IsLoopback());
  EXPECT_EQ(settings->store.reveal(), "postgresql://relay:pgsecret@db/relay");
  EXPECT_EQ(settings->origins,
            (std::vector<std::string>{"https://play.example.com", "http://localhost:8000"}));
  EXPECT_EQ(settings->clientRate, 120);
  EXPECT_EQ(settings->addressRate, 10);
  EXPECT_EQ(settings->mail.mailbox, "payout@example.com");
}

TEST_F(RelaySettingsTest, RefusesEachBadSettingByName) {
  struct Case {
    const char* key;
    const char* value;
    const char* named;
  };
  const Case cases[] = {
      {"HUB_MONEY_KEY", "short", "HUB_MONEY_KEY"},
      {"HUB_SMTP_PASSWORD", "abc", "HUB_SMTP_PASSWORD"},
      {"HUB_SMTP_HOST", "", "HUB_SMTP_HOST"},
      {"HUB_RELAY_LISTEN", "0.0.0.0", "HUB_RELAY_LISTEN"},
      {"HUB_RELAY_LISTEN", "0.0.0.0:70000", "HUB_RELAY_LISTEN"},
      {"HUB_RELAY_TLS_CERT", "", "go together"},
      {"HUB_RELAY_TLS_KEY", "/no/such/key.pem", "HUB_RELAY_TLS_KEY"},
      {"HUB_RELAY_ORIGINS", "https://play.example.com/path", "HUB_RELAY_ORIGINS"},
      {"HUB_RELAY_ORIGINS", "*", "HUB_RELAY_ORIGINS"},
      {"HUB_RELAY_CLIENT_RATE", "0", "HUB_RELAY_CLIENT_RATE"},
      {"HUB_RELAY_ADDRESS_RATE", "many", "HUB_RELAY_ADDRESS_RATE"},
  };
  for (const auto& c : cases) {
    auto settings = Complete();
    settings.Set(c.key, c.value);
    auto read = RelaySettings::FromSettings(settings);
    ASSERT_FALSE(read) << c.key << "=" << c.value;
    const std::string& error = read.error();
    EXPECT_NE(error.find(c.named), std::string::npos) << c.key << ": " << error;
    for (const char* secret : {kPassword, "pgsecret", (const char*)std::getenv("HUB_MONEY_KEY")})
      EXPECT_EQ(error.find(secret), std::string::npos) << error;
  }
}

TEST_F(RelaySettingsTest, PlainHttpOnlyOnTheLoopbackAddress) {
  struct Case {
    const char* listen;
    bool allowed;
  };
  for (const auto& c :
       {Case{"127.0.0.1:8443", true}, Case{"[::1]:8443", true}, Case{"localhost:0", true},
        Case{"0.0.0.0:8443", false}, Case{"192.0.2.7:8443", false}, Case{"[::]:8443", false}}) {
    auto settings = Complete();
    settings.Set("HUB_RELAY_LISTEN", c.listen);
    settings.Set("HUB_RELAY_TLS_CERT", "");
    settings.Set("HUB_RELAY_TLS_KEY", "");
    auto read = RelaySettings::FromSettings(settings);
    EXPECT_EQ(bool(read), c.allowed) << c.listen << ": " << (read ? "" : read.error());
  }
}

TEST_F(RelaySettingsTest, WithoutTheMailSettingsTheRelayCannotRun) {
  auto settings = platform::AppSettings::Parse(
      "HUB_MONEY_KEY = " + std::string(std::getenv("HUB_MONEY_KEY")) + "\n", "test");
  auto read = RelaySettings::FromSettings(settings);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("HUB_SMTP_HOST"), std::string::npos) << read.error();
}

}  // namespace
