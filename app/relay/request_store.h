#pragma once
// The relay's record of requests, one row per request id, in a SQLite file or PostgreSQL
// (several relays behind a load balancer share one, and the id stays unique across them).
// A request is "queued" until its mail was handed to the mail server, then "sent". A relay
// claims a queued request for a while before mailing it, so two relays never mail one request
// at the same time; a relay that dies while holding a claim leaves it to expire.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/relay/withdrawal.h"
#include "platform/server/sql_database.h"

namespace app::relay {

inline constexpr const char* kQueued = "queued";
inline constexpr const char* kSent = "sent";

// A request as stored, with what became of it.
struct StoredRequest {
  Withdrawal request;
  std::string state;       // kQueued or kSent
  int64_t receivedAt = 0;  // Unix seconds
  int attempts = 0;        // mails tried
  std::string lastError;   // why the last try failed ("" when none did)
  int64_t sentAt = 0;      // Unix seconds; 0 while queued
};

class RequestStore {
 public:
  // Opens the store at `location` (see SqlDatabase::Open) and makes its table when missing.
  static platform::Result<std::unique_ptr<RequestStore>> Open(const platform::Secret& location);
  explicit RequestStore(std::unique_ptr<platform::SqlDatabase> database);

  // Stores a new request as queued. `isNew` false when its id was stored before: nothing is
  // changed and `state` is the first request's state now. A failure on trouble.
  struct Added {
    bool isNew;
    std::string state;
  };
  platform::Result<Added> Add(const Withdrawal& request, int64_t now);
  // The state of a request, "" when its id is unknown; a failure on trouble.
  platform::Result<std::string> StateOf(const std::string& id);

  // Claims up to `limit` queued requests whose next try is due, for `leaseSeconds`; each
  // claimed one counts a try. Only one relay gets a given request.
  platform::Result<std::vector<StoredRequest>> ClaimDue(int64_t now, int64_t leaseSeconds,
                                                        int limit);
  // The mail of a claimed request was accepted by the mail server.
  platform::Result<> MarkSent(const std::string& id, int64_t now);
  // A claimed request's mail failed: released, next tried at `nextAttempt`.
  platform::Result<> Postpone(const std::string& id, int64_t nextAttempt,
                              const std::string& reason);

  // Every request, oldest first (the desk's list).
  platform::Result<std::vector<StoredRequest>> All();

  const char* kind() const { return database_->kind(); }
  // Creates the table when missing (Open does); a failure on trouble.
  platform::Result<> Prepare();

 private:
  std::unique_ptr<platform::SqlDatabase> database_;
};

// The current moment in Unix seconds, from the app's clock.
int64_t UnixNow();

}  // namespace app::relay
