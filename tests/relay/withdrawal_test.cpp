// What the relay accepts as a withdrawal request: strict JSON of five strings, then the same
// checks the app makes (address pattern, $10) plus the money text against the stated balance.
#include "app/relay/withdrawal.h"

#include <gtest/gtest.h>

#include "core/main_manager.h"
#include "platform/util/app_settings.h"

namespace {
using app::relay::CheckPayable;
using app::relay::ParseWithdrawal;
using app::relay::Withdrawal;

// Thirty-two lowercase hex digits, the form an id must have. The same digits in upper case, or
// only four of them, are refused below with "32 lowercase".
constexpr const char* kId = "0123456789abcdef0123456789abcdef";

class WithdrawalTest : public ::testing::Test {
 protected:
  WithdrawalTest() {
    platform::AppSettings settings;
    settings.Set(core::MainManager::kMoneyKeySetting, std::getenv("HUB_MONEY_KEY"));
    platform::AppSettings::SetCurrent(settings);
  }
  // Builds a request that passes each check, so a test can spoil one field and know which check
  // answers. The default 12.5 matches the balance text "12.5"; a money text made from another
  // amount would be refused. The e-mail is the four-letter string "null", which is accepted,
  // unlike a JSON null.
  static Withdrawal Valid(float balance = 12.5f) {
    return {.id = kId,
            .address = "jo@example.com",
            .balance = "12.5",
            .moneyText = *core::MainManager::MoneyTextOf(balance),
            .playerEmail = "null"};
  }
};

// Parsing only splits the body into fields. A money text such as "abc=" comes through untouched
// here, because comparing it with the balance is left to CheckPayable.
TEST_F(WithdrawalTest, ReadsExactlyTheFiveStringFields) {
  auto request = ParseWithdrawal(
      R"({"id":"0123456789abcdef0123456789abcdef","address":"jo@example.com","balance":"12.5",)"
      R"("moneyText":"abc=","playerEmail":"jo@sign.in"})");
  ASSERT_TRUE(request) << request.error();
  EXPECT_EQ(request->id, kId);
  EXPECT_EQ(request->address, "jo@example.com");
  EXPECT_EQ(request->balance, "12.5");
  EXPECT_EQ(request->moneyText, "abc=");
  EXPECT_EQ(request->playerEmail, "jo@sign.in");
}

// Each reason is searched for as a part of the error, so the wording around it can change without
// breaking the test. A field given twice is refused outright, so a second balance of "99" can
// never replace the first.
TEST_F(WithdrawalTest, RefusesBodiesThatAreNotExactlyARequest) {
  // Holds the four fields besides the id, without braces, so that a case can leave the id out,
  // swap it or append a further field.
  const std::string fields =
      R"("address":"jo@example.com","balance":"12.5","moneyText":"abc=","playerEmail":"null")";
  const std::string id = std::string(R"("id":")") + kId + "\"";
  struct Case {
    std::string body;
    const char* reason;
  };
  const Case cases[] = {
      {"", "not JSON"},
      {"{\"id\":", "not JSON"},
      {"[1,2]", "a JSON object"},
      {"{" + fields + "}", "\"id\" must be a string"},
      {"{" + id +
           R"(,"address":"jo@example.com","balance":12.5,"moneyText":"a","playerEmail":"null"})",
       "\"balance\" must be a string"},
      {"{" + id +
           R"(,"address":"jo@example.com","balance":"12.5","moneyText":"a","playerEmail":null})",
       "\"playerEmail\" must be a string"},
      {"{" + id + "," + fields + R"(,"tip":"1"})", "fields other than"},
      {"{" + id + "," + fields + R"(,"balance":"99"})", "given twice"},
      {"{" + id + "," + fields + R"(,"extra":{"nested":[1]}})", "fields other than"},
      {R"({"id":"0123456789ABCDEF0123456789ABCDEF",)" + fields + "}", "32 lowercase"},
      {R"({"id":"0123",)" + fields + "}", "32 lowercase"},
      {"{" + id + R"(,"address":")" + std::string(600, 'a') +
           R"(","balance":"12.5","moneyText":"a","playerEmail":"null"})",
       "too long"},
      {"{" + id + ",\"address\":\"jo@example.com\\u0000\"," +
           R"("balance":"12.5","moneyText":"a","playerEmail":"null"})",
       nullptr},  // parses; the address check refuses it
      {"{" + id + ",\"address\":\"\xff\xfe\"," +
           R"("balance":"12.5","moneyText":"a","playerEmail":"null"})",
       "not JSON"},
  };
  for (const auto& c : cases) {
    auto request = ParseWithdrawal(c.body);
    // No reason means the body must parse and be refused one step later. The continue is needed
    // because the assertion below demands a parse failure.
    if (!c.reason) {
      ASSERT_TRUE(request) << c.body;
      EXPECT_FALSE(CheckPayable(*request)) << c.body;
      continue;
    }
    ASSERT_FALSE(request) << c.body;
    EXPECT_NE(request.error().find(c.reason), std::string::npos)
        << c.body << " -> " << request.error();
  }
}

TEST_F(WithdrawalTest, RefusesWhatMustNotBePaid) {
  struct Case {
    const char* what;
    Withdrawal request;
    const char* reason;  // nullptr: accepted
  };
  // Applies one change to a fresh valid request and returns it, so no case sees what another case
  // changed.
  auto with = [](auto change) {
    Withdrawal w = Valid();
    change(w);
    return w;
  };
  const Case cases[] = {
      {"valid", Valid(), nullptr},
      {"exactly $10", with([](Withdrawal& w) {
         // Balance and money text have to move together, or the case would end at "does not hold"
         // before showing that $10 itself is enough.
         w.balance = "10";
         w.moneyText = *core::MainManager::MoneyTextOf(10);
       }),
       nullptr},
      {"bad address", with([](Withdrawal& w) { w.address = "jo@e.c"; }), "address"},
      {"two lines of sign-in e-mail",
       with([](Withdrawal& w) { w.playerEmail = "x\nEncrypted Money: abc"; }), "one line"},
      {"empty sign-in e-mail", with([](Withdrawal& w) { w.playerEmail = ""; }), "one line"},
      {"tampered balance", with([](Withdrawal& w) { w.balance = "99"; }), "does not hold"},
      {"another balance's money text",
       with([](Withdrawal& w) { w.moneyText = *core::MainManager::MoneyTextOf(99); }),
       "does not hold"},
      {"not a money text", with([](Withdrawal& w) { w.moneyText = "AAAAAAAAAAAAAAAAAAAAAA=="; }),
       "cannot be read"},
      {"balance not a number", with([](Withdrawal& w) { w.balance = "lots"; }), "not a number"},
      {"balance infinite", with([](Withdrawal& w) { w.balance = "inf"; }), "not a number"},
      {"below $10", with([](Withdrawal& w) {
         // The money text is made for 9.99 too, so the two agree and the refusal can only come
         // from the $10 minimum.
         w.balance = "9.99";
         w.moneyText = *core::MainManager::MoneyTextOf(9.99f);
       }),
       "below $10"},
  };
  for (const auto& c : cases) {
    auto payable = CheckPayable(c.request);
    if (!c.reason) {
      // The message is built only when the expectation fails, so error() is read only when there
      // is an error.
      EXPECT_TRUE(payable) << c.what << ": " << payable.error();
      continue;
    }
    // Stops the test if the request was accepted, since the next line reads an error that would
    // not exist.
    ASSERT_FALSE(payable) << c.what;
    EXPECT_NE(payable.error().find(c.reason), std::string::npos)
        << c.what << ": " << payable.error();
  }
}

}  // namespace
