#pragma once
// SqlDatabase on PostgreSQL through libpq: a pool of connections made as the threads need them
// (one statement at a time on each), remade once when the server dropped one.
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/server/sql_database.h"

typedef struct pg_conn PGconn;

namespace platform {

class PostgresDatabase : public SqlDatabase {
 public:
  static constexpr size_t kMaxConnections = 16;

  // Connects once to check the URI; nullptr with `error` (libpq's reason, which never holds the
  // password) when it cannot.
  static std::unique_ptr<PostgresDatabase> Open(const Secret& uri, std::string& error);
  ~PostgresDatabase() override;

  std::optional<SqlRows> Run(std::string_view sql, const std::vector<SqlValue>& params,
                             std::string& error) override;
  const char* kind() const override { return "PostgreSQL"; }

 private:
  explicit PostgresDatabase(Secret uri) : uri_(std::move(uri)) {}
  PGconn* Connect(std::string& error) const;
  PGconn* Take(std::string& error);
  void Give(PGconn* connection);

  Secret uri_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<PGconn*> idle_;
  size_t open_ = 0;
};

}  // namespace platform
