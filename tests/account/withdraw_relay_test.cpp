#include "account/withdraw_relay.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace account;

namespace {

using Kind = WithdrawOutcome::Kind;
using platform::HttpAnswer;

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
    auto relay = WithdrawRelay::FromSettings(Settings({{"HUB_PAYOUT_RELAY", c.url}}));
    if (c.base) {
      ASSERT_TRUE(relay && *relay) << c.url << ": " << (relay ? "" : relay.error());
      EXPECT_EQ((*relay)->baseUrl, c.base);
    } else {
      ASSERT_FALSE(relay) << c.url;
      EXPECT_TRUE(relay.error().starts_with("HUB_PAYOUT_RELAY ")) << relay.error();
      EXPECT_EQ(relay.error().find(c.url), std::string::npos)
          << "the value is never shown: " << relay.error();
    }
  }
  auto none = WithdrawRelay::FromSettings({});
  ASSERT_TRUE(none) << none.error();
  EXPECT_FALSE(*none) << "no relay: withdrawals go by mail, or are off";
  EXPECT_TRUE(CheckWithdrawRelay({}));
  auto missingCa = CheckWithdrawRelay(Settings({{"HUB_PAYOUT_RELAY", "https://relay.example.com"},
                                                {"HUB_PAYOUT_RELAY_CA_FILE", "/no.pem"}}));
  ASSERT_FALSE(missingCa);
  EXPECT_NE(missingCa.error().find("HUB_PAYOUT_RELAY_CA_FILE"), std::string::npos);
  EXPECT_FALSE(CheckWithdrawRelay(Settings({{"HUB_PAYOUT_RELAY_CA_FILE", "/etc/hostname"}})));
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
    platform::Result<platform::HttpAnswer> answer;
    Kind kind;
    const char* reason;
  };
  const std::string longReason(500, 'x');
  const Case cases[] = {
      {HttpAnswer{202, R"({"id": "x", "state": "queued"})"}, Kind::Accepted, ""},
      {HttpAnswer{200, R"({"id": "x", "state": "sent"})"}, Kind::Accepted, ""},
      {HttpAnswer{400, R"({"error": "balance below 10"})"}, Kind::Refused, "balance below 10"},
      {HttpAnswer{400, "<html>"}, Kind::Refused, "the relay refused the request"},
      {HttpAnswer{400, R"({"error": "two\nlines"})"}, Kind::Refused, "two?lines"},
      {HttpAnswer{400, R"({"error": ")" + longReason + R"("})"}, Kind::Refused, nullptr},
      {HttpAnswer{413, ""}, Kind::Failed, "the relay answered 413"},
      {HttpAnswer{429, ""}, Kind::Failed, "the relay answered 429"},
      {HttpAnswer{503, ""}, Kind::Failed, "the relay answered 503"},
      {platform::Fail("Couldn't connect to server"), Kind::Failed, "Couldn't connect to server"},
  };
  for (const auto& c : cases) {
    WithdrawOutcome outcome = WithdrawRelay::OutcomeOf(c.answer);
    EXPECT_EQ(outcome.kind, c.kind)
        << (c.answer ? std::to_string(c.answer->status) + " " + c.answer->body.substr(0, 40)
                     : c.answer.error());
    if (c.reason) {
      EXPECT_EQ(outcome.reason, c.reason);
    }
    EXPECT_LE(outcome.reason.size(), WithdrawRelay::kMaxReasonLength);
  }
}

}  // namespace
