#include "app/relay/request_store.h"

#include <charconv>

#include "platform/util/clock.h"

using platform::SqlValue;

namespace app::relay {
using platform::Fail;
using platform::Result;
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS withdrawals ("
    " id TEXT PRIMARY KEY,"
    " address TEXT NOT NULL,"
    " balance TEXT NOT NULL,"
    " money_text TEXT NOT NULL,"
    " player_email TEXT NOT NULL,"
    " state TEXT NOT NULL,"
    " received_at BIGINT NOT NULL,"
    " attempts INTEGER NOT NULL DEFAULT 0,"
    " next_attempt BIGINT NOT NULL,"
    " claimed_until BIGINT NOT NULL DEFAULT 0,"
    " last_error TEXT NOT NULL DEFAULT '',"
    " sent_at BIGINT NOT NULL DEFAULT 0)";
constexpr const char* kDueIndex =
    "CREATE INDEX IF NOT EXISTS withdrawals_due ON withdrawals (state, next_attempt)";

constexpr const char* kColumns =
    "id, address, balance, money_text, player_email, state, received_at, attempts, last_error,"
    " sent_at";

// A stored number; 0 when the column holds anything else (the store is outside input too).
int64_t Number(const std::optional<std::string>& text) {
  int64_t value = 0;
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

StoredRequest FromRow(const platform::SqlRow& row) {
  return {.request = {.id = row[0].value_or(""),
                      .address = row[1].value_or(""),
                      .balance = row[2].value_or(""),
                      .moneyText = row[3].value_or(""),
                      .playerEmail = row[4].value_or("")},
          .state = row[5].value_or(""),
          .receivedAt = Number(row[6]),
          .attempts = int(Number(row[7])),
          .lastError = row[8].value_or(""),
          .sentAt = Number(row[9])};
}

}  // namespace

int64_t UnixNow() {
  return (platform::Clock::UtcNow() - platform::DateTime(1970, 1, 1)).ticks() /
         platform::TimeSpan::kTicksPerSecond;
}

Result<std::unique_ptr<RequestStore>> RequestStore::Open(const platform::Secret& location) {
  auto database = platform::SqlDatabase::Open(location);
  if (!database) return Fail(database.error());
  auto store = std::make_unique<RequestStore>(std::move(*database));
  if (auto prepared = store->Prepare(); !prepared) return Fail(prepared.error());
  return store;
}

RequestStore::RequestStore(std::unique_ptr<platform::SqlDatabase> database)
    : database_(std::move(database)) {}

Result<> RequestStore::Prepare() {
  // Relays starting together may race to make the table; the loser's second try finds it.
  std::string error;
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto made = database_->Run(kSchema, {});
    if (made) made = database_->Run(kDueIndex, {});
    if (made) return {};
    error = made.error();
  }
  return Fail("the request store cannot be prepared: " + error);
}

Result<RequestStore::Added> RequestStore::Add(const Withdrawal& request, int64_t now) {
  auto inserted = database_->Run(
      "INSERT INTO withdrawals (id, address, balance, money_text, player_email, state,"
      " received_at, next_attempt) VALUES ($1, $2, $3, $4, $5, $6, $7, $7)"
      " ON CONFLICT (id) DO NOTHING RETURNING state",
      {request.id, request.address, request.balance, request.moneyText, request.playerEmail,
       std::string(kQueued), now});
  if (!inserted) return Fail(inserted.error());
  if (!inserted->empty()) return Added{true, kQueued};
  auto state = StateOf(request.id);
  if (!state) return Fail(state.error());
  return Added{false, *state};
}

Result<std::string> RequestStore::StateOf(const std::string& id) {
  auto rows = database_->Run("SELECT state FROM withdrawals WHERE id = $1", {id});
  if (!rows) return Fail(rows.error());
  return rows->empty() ? "" : (*rows)[0][0].value_or("");
}

Result<std::vector<StoredRequest>> RequestStore::ClaimDue(int64_t now, int64_t leaseSeconds,
                                                          int limit) {
  auto due = database_->Run(
      "SELECT id FROM withdrawals WHERE state = $1 AND next_attempt <= $2 AND claimed_until <= $2"
      " ORDER BY next_attempt LIMIT $3",
      {std::string(kQueued), now, int64_t(limit)});
  if (!due) return Fail(due.error());
  std::vector<StoredRequest> claimed;
  for (const auto& row : *due) {
    // Only the relay whose update still finds the request unclaimed gets it back.
    auto won = database_->Run(
        std::string("UPDATE withdrawals SET claimed_until = $2, attempts = attempts + 1"
                    " WHERE id = $1 AND state = $3 AND claimed_until <= $4 RETURNING ") +
            kColumns,
        {row[0].value_or(""), now + leaseSeconds, std::string(kQueued), now});
    if (!won) return Fail(won.error());
    if (!won->empty()) claimed.push_back(FromRow((*won)[0]));
  }
  return claimed;
}

Result<> RequestStore::MarkSent(const std::string& id, int64_t now) {
  auto updated = database_->Run(
      "UPDATE withdrawals SET state = $2, sent_at = $3, claimed_until = 0, last_error = ''"
      " WHERE id = $1",
      {id, std::string(kSent), now});
  if (!updated) return Fail(updated.error());
  return {};
}

Result<> RequestStore::Postpone(const std::string& id, int64_t nextAttempt,
                                const std::string& reason) {
  auto updated = database_->Run(
      "UPDATE withdrawals SET next_attempt = $2, claimed_until = 0, last_error = $3"
      " WHERE id = $1",
      {id, nextAttempt, reason});
  if (!updated) return Fail(updated.error());
  return {};
}

Result<std::vector<StoredRequest>> RequestStore::All() {
  auto rows = database_->Run(
      std::string("SELECT ") + kColumns + " FROM withdrawals ORDER BY received_at, id", {});
  if (!rows) return Fail(rows.error());
  std::vector<StoredRequest> all;
  for (const auto& row : *rows) all.push_back(FromRow(row));
  return all;
}

}  // namespace app::relay
