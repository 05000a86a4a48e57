// The relay's store, the same suite on a SQLite file and on a throwaway PostgreSQL cluster: one
// row per id however often and however concurrently it is added, claims that only one relay
// wins, and the way a request goes from queued to sent.
#include "app/relay/request_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "tests/support/postgres_cluster.h"

namespace {
namespace fs = std::filesystem;
using app::relay::RequestStore;
using app::relay::Withdrawal;

Withdrawal Request(int n) {
  char id[33];
  std::snprintf(id, sizeof id, "%032x", n);
  return {.id = id,
          .address = "jo@example.com",
          .balance = "12.5",
          .moneyText = "text-" + std::to_string(n),
          .playerEmail = "null"};
}

enum class Kind { Sqlite, Postgres };

class RequestStoreTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    if (GetParam() == Kind::Postgres) {
      cluster_ = std::make_unique<test::PostgresCluster>();
      ASSERT_FALSE(cluster_->uri.empty()) << cluster_->error;
      location_ = cluster_->uri;
    } else {
      fs::create_directories(dir_);
      location_ = (dir_ / "relay.db").string();
    }
    store = Open();
    ASSERT_TRUE(store) << error;
  }
  void TearDown() override {
    store.reset();
    fs::remove_all(dir_);
  }
  // Another relay on the same store.
  std::unique_ptr<RequestStore> Open() {
    auto opened = RequestStore::Open(platform::Secret(location_));
    if (!opened) {
      error = opened.error();
      return nullptr;
    }
    return std::move(*opened);
  }

  fs::path dir_ = fs::temp_directory_path() / ("hub_store_" + std::to_string(::getpid()));
  std::unique_ptr<test::PostgresCluster> cluster_;
  std::string location_;
  std::string error;
  std::unique_ptr<RequestStore> store;
};

TEST_P(RequestStoreTest, AnIdIsStoredOnceAndARepeatGetsTheFirstState) {
  auto first = store->Add(Request(1), 100);
  ASSERT_TRUE(first) << first.error();
  EXPECT_TRUE(first->isNew);
  EXPECT_EQ(first->state, "queued");

  Withdrawal other = Request(1);
  other.address = "someone-else@example.com";
  auto repeat = store->Add(other, 101);
  ASSERT_TRUE(repeat) << repeat.error();
  EXPECT_FALSE(repeat->isNew);
  EXPECT_EQ(repeat->state, "queued");

  auto all = store->All();
  ASSERT_TRUE(all) << all.error();
  ASSERT_EQ(all->size(), 1u);
  EXPECT_EQ((*all)[0].request.address, "jo@example.com") << "the repeat changed nothing";
  EXPECT_EQ((*all)[0].receivedAt, 100);
  EXPECT_EQ(*store->StateOf(Request(1).id), "queued");
  EXPECT_EQ(*store->StateOf(Request(2).id), "");
}

TEST_P(RequestStoreTest, ConcurrentAddsOfOneIdFromTwoRelaysMakeOneRow) {
  auto second = Open();
  ASSERT_TRUE(second) << error;
  std::atomic<int> fresh = 0, failed = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      RequestStore& relay = t % 2 ? *store : *second;
      for (int n = 0; n < 50; ++n) {
        auto added = relay.Add(Request(n), 100);
        if (!added)
          ++failed;
        else if (added->isNew)
          ++fresh;
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(fresh, 50);
  EXPECT_EQ(store->All()->size(), 50u);
}

TEST_P(RequestStoreTest, OnlyOneRelayClaimsARequestUntilItsLeaseEnds) {
  ASSERT_TRUE(store->Add(Request(1), 100));
  auto second = Open();
  ASSERT_TRUE(second) << error;

  auto claimed = store->ClaimDue(100, 60, 16);
  ASSERT_TRUE(claimed) << claimed.error();
  ASSERT_EQ(claimed->size(), 1u);
  EXPECT_EQ((*claimed)[0].request.moneyText, "text-1");
  EXPECT_EQ((*claimed)[0].attempts, 1);
  EXPECT_TRUE(second->ClaimDue(120, 60, 16)->empty()) << "claimed by the first";
  // The first relay died holding it: after the lease another takes it over.
  auto takenOver = second->ClaimDue(161, 60, 16);
  ASSERT_EQ(takenOver->size(), 1u);
  EXPECT_EQ((*takenOver)[0].attempts, 2);
}

TEST_P(RequestStoreTest, APostponedRequestWaitsAndASentOneIsNeverClaimedAgain) {
  ASSERT_TRUE(store->Add(Request(1), 100));
  ASSERT_TRUE(store->Add(Request(2), 100));
  ASSERT_EQ(store->ClaimDue(100, 60, 16)->size(), 2u);
  ASSERT_TRUE(store->Postpone(Request(1).id, 104, "the server said no"));
  ASSERT_TRUE(store->MarkSent(Request(2).id, 101));

  EXPECT_TRUE(store->ClaimDue(103, 60, 16)->empty()) << "postponed to 104";
  auto again = store->ClaimDue(104, 60, 16);
  ASSERT_EQ(again->size(), 1u);
  EXPECT_EQ((*again)[0].request.id, Request(1).id);
  EXPECT_EQ((*again)[0].lastError, "the server said no");
  ASSERT_TRUE(store->MarkSent(Request(1).id, 105));
  EXPECT_TRUE(store->ClaimDue(1000, 60, 16)->empty()) << "both sent";

  auto all = *store->All();
  EXPECT_EQ(all[1].state, "sent");
  EXPECT_EQ(all[1].lastError, "");
  EXPECT_EQ(all[1].sentAt, 101);
  EXPECT_EQ(*store->StateOf(Request(2).id), "sent");
}

TEST_P(RequestStoreTest, OutsideTextIsStoredAsItIs) {
  Withdrawal odd = Request(1);
  odd.playerEmail = "o'brien\"; DROP TABLE withdrawals; --@example.com $1 ?2";
  ASSERT_TRUE(store->Add(odd, 100));
  EXPECT_EQ((*store->All())[0].request.playerEmail, odd.playerEmail);
}

INSTANTIATE_TEST_SUITE_P(Stores, RequestStoreTest, ::testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const auto& info) {
                           return info.param == Kind::Sqlite ? "SQLite" : "PostgreSQL";
                         });

TEST(RequestStore, AnUnreachablePostgresIsAClearErrorWithoutThePassword) {
  auto store =
      RequestStore::Open(platform::Secret("postgresql://relay:hunter2secret@127.0.0.1:1/postgres"));
  ASSERT_FALSE(store);
  const std::string& error = store.error();
  EXPECT_NE(error.find("PostgreSQL"), std::string::npos) << error;
  EXPECT_EQ(error.find("hunter2secret"), std::string::npos) << error;
}

}  // namespace
