#include "account/pending_withdraw.h"

#include <gtest/gtest.h>

#include "core/main_manager.h"
#include "platform/store/prefs.h"
#include "tests/account/profile_fixture.h"

using namespace platform;
using namespace account;

namespace {

class PendingWithdrawTest : public test::ProfileTest {};

TEST_F(PendingWithdrawTest, BeginStoresTheRequestOverTheBalanceAndLoadReadsItBack) {
  core::MainManager::SetMoney(12.5f);
  auto request = PendingWithdraw::Begin("jo@example.com");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->balance, "12.5");
  EXPECT_EQ(request->moneyText, Prefs::GetString(core::MainManager::kMoneyKey));
  EXPECT_EQ(request->MessageId(), "withdraw-" + request->id + "@game-hub");
  auto loaded = PendingWithdraw::Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->id, request->id);
  EXPECT_EQ(loaded->address, "jo@example.com");
  EXPECT_EQ(loaded->balance, "12.5");
  EXPECT_EQ(loaded->moneyText, request->moneyText);
  EXPECT_NE(PendingWithdraw::Begin("jo@example.com")->id, request->id) << "ids are random";
}

TEST_F(PendingWithdrawTest, ADamagedRequestIsWarnedAboutAndKeptAsideWhenANewOneIsStored) {
  const std::string longText(5000, 'Q');  // more than the relay takes
  const std::pair<const char*, const char*> damages[] = {
      {PendingWithdraw::kIdKey, "not-an-id"},
      {PendingWithdraw::kIdKey, "0123456789ABCDEF0123456789ABCDEF"},
      {PendingWithdraw::kBalanceKey, "twelve"},
      {PendingWithdraw::kBalanceKey, "-5"},
      {PendingWithdraw::kAddressKey, ""},
      {PendingWithdraw::kMoneyKey, longText.c_str()},
  };
  for (auto [key, value] : damages) {
    core::MainManager::SetMoney(12.5f);
    PendingWithdraw::Begin("jo@example.com");
    Prefs::SetString(key, value);
    log::Capture log;
    EXPECT_FALSE(PendingWithdraw::Load()) << key << "=" << value;
    EXPECT_EQ(log.Count("damaged"), 1);
    ASSERT_TRUE(PendingWithdraw::Begin("jo@example.com"));
    EXPECT_EQ(Prefs::GetString(std::string(key) + PendingWithdraw::kUnreadableSuffix), value);
    EXPECT_TRUE(PendingWithdraw::Load());
  }
}

TEST_F(PendingWithdrawTest, AcceptSubtractsAndClearsTogetherClearKeepsTheBalance) {
  core::MainManager::SetMoney(12.5f);
  auto request = PendingWithdraw::Begin("jo@example.com");
  core::MainManager::SetMoney(20);
  request->Accept();
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 7.5f);
  EXPECT_FALSE(PendingWithdraw::Load());
  for (const char* key : {PendingWithdraw::kIdKey, PendingWithdraw::kAddressKey,
                          PendingWithdraw::kBalanceKey, PendingWithdraw::kMoneyKey})
    EXPECT_FALSE(Prefs::HasKey(key)) << key;

  core::MainManager::SetMoney(12.5f);
  PendingWithdraw::Begin("jo@example.com");
  PendingWithdraw::Clear();
  EXPECT_FALSE(PendingWithdraw::Load());
  EXPECT_FLOAT_EQ(core::MainManager::Money(), 12.5f);
}

}  // namespace
