#include "account/withdraw_relay.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using Kind = WithdrawOutcome::Kind;

platform::AppSettings Settings(std::initializer_list<std::pair<const char*, const char*>> values) {
  platform::AppSettings s;
  for (auto [k, v] : values) s.Set(k, v);
  return s;
}

TEST(WithdrawRelaySettings, TakesHttpsAndLoopbackHttpAndNamesTheSettingOtherwise) {
  struct Case {
    const char* url;
    const char* base;  // nullptr: refused
  };
  const Case cases[] = {
      {"https://relay.example.com", "https://relay.example.com"},
      {"https://relay.example.com:8443/payout/", "https://relay.example.com:8443/payout"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://localhost:8080/", "http://localhost:8080"},
      {"http://[::1]:8080", "http://[::1]:8080"},
      {"http://relay.example.com", nullptr},  // clear text off the machine
      {"http://127.0.0.1.evil.example", nullptr},
      {"http://127.evil.example", nullptr},
      {"ftp://relay.example.com", nullptr},
      {"https://", nullptr},
      {"https://user:secret@relay.example.com", nullptr},
      {"https://relay.example.com/?next=evil", nullptr},
      {"https://relay.example.com/a b", nullptr},
      {"relay.example.com", nullptr},
  };
  for (const auto& c : cases) {
    std::string error;
    auto relay = WithdrawRelay::FromSettings(Settings({{"HUB_PAYOUT_RELAY", c.url}}), error);
    if (c.base) {
      ASSERT_TRUE(relay) << c.url << ": " << error;
      EXPECT_EQ(relay->baseUrl, c.base);
    } else {
      EXPECT_FALSE(relay) << c.url;
      EXPECT_TRUE(error.starts_with("HUB_PAYOUT_RELAY ")) << error;
      EXPECT_EQ(error.find(c.url), std::string::npos) << "the value is never shown: " << error;
    }
  }
  std::string error;
  EXPECT_FALSE(WithdrawRelay::FromSettings({}, error));
  EXPECT_EQ(error, "") << "no relay: withdrawals go by mail, or are off";
  EXPECT_FALSE(CheckWithdrawRelay({}));
  auto missingCa = CheckWithdrawRelay(Settings({{"HUB_PAYOUT_RELAY", "https://relay.example.com"},
                                                {"HUB_PAYOUT_RELAY_CA_FILE", "/no.pem"}}));
  ASSERT_TRUE(missingCa);
  EXPECT_NE(missingCa->find("HUB_PAYOUT_RELAY_CA_FILE"), std::string::npos);
  EXPECT_TRUE(CheckWithdrawRelay(Settings({{"HUB_PAYOUT_RELAY_CA_FILE", "/etc/hostname"}})));
}

TEST(WithdrawRelayRequest, PostsTheFiveFieldsAsStrings) {
  PendingWithdraw request{"0123456789abcdef0123456789abcdef", "jo@example.com", "12.5", "QUJD\"=="};
  auto json = nlohmann::json::parse(WithdrawRelay::RequestJson(request, "null"));
  EXPECT_EQ(json, (nlohmann::json{{"id", request.id},
                                  {"address", "jo@example.com"},
                                  {"balance", "12.5"},
                                  {"moneyText", "QUJD\"=="},
                                  {"playerEmail", "null"}}));
  // A damaged stored text still makes a request the relay can refuse.
  request.moneyText = "\xff\xfe";
  EXPECT_NO_THROW(nlohmann::json::parse(WithdrawRelay::RequestJson(request, "null")));
}

TEST(WithdrawRelayAnswer, TwoHundredsAcceptFourHundredRefusesAndTheRestTryAgain) {
  struct Case {
    platform::HttpAnswer answer;
    Kind kind;
    const char* reason;
  };
  const std::string longReason(500, 'x');
  const Case cases[] = {
      {{202, R"({"id": "x", "state": "queued"})", ""}, Kind::Accepted, ""},
      {{200, R"({"id": "x", "state": "sent"})", ""}, Kind::Accepted, ""},
      {{400, R"({"error": "balance below 10"})", ""}, Kind::Refused, "balance below 10"},
      {{400, "<html>", ""}, Kind::Refused, "the relay refused the request"},
      {{400, R"({"error": "two\nlines"})", ""}, Kind::Refused, "two?lines"},
      {{400, R"({"error": ")" + longReason + R"("})", ""}, Kind::Refused, nullptr},
      {{413, "", ""}, Kind::Failed, "the relay answered 413"},
      {{429, "", ""}, Kind::Failed, "the relay answered 429"},
      {{503, "", ""}, Kind::Failed, "the relay answered 503"},
      {{0, "", "Couldn't connect to server"}, Kind::Failed, "Couldn't connect to server"},
  };
  for (const auto& c : cases) {
    WithdrawOutcome outcome = WithdrawRelay::OutcomeOf(c.answer);
    EXPECT_EQ(outcome.kind, c.kind) << c.answer.status << " " << c.answer.body.substr(0, 40);
    if (c.reason) EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_LE(outcome.reason.size(), WithdrawRelay::kMaxReasonLength);
  }
}

}  // namespace
