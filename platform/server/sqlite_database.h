#pragma once
// SqlDatabase on one SQLite connection in WAL mode with full sync, so a stored row survives a
// kill or a power cut. One writer thread runs the statements of every caller: those that arrive
// while it commits share the next transaction and its one sync (group commit), so many callers
// at once cost few syncs. A statement's result is handed back only after its commit.
#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "platform/server/sql_database.h"

namespace platform {

class SqliteDatabase : public SqlDatabase {
 public:
  // Statements of one transaction at most; a longer queue waits for the next.
  static constexpr size_t kMaxBatch = 256;

  // nullptr with `error` when the file cannot be opened or is not a database.
  static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file,
                                              std::string& error);
  ~SqliteDatabase() override;

  std::optional<SqlRows> Run(std::string_view sql, const std::vector<SqlValue>& params,
                             std::string& error) override;
  const char* kind() const override { return "SQLite"; }

 private:
  struct Job {
    std::string_view sql;
    const std::vector<SqlValue>* params;
    std::optional<SqlRows> rows;
    std::string error;
    bool done = false;
  };

  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  // On the writer thread (or before it starts).
  std::optional<SqlRows> Execute(std::string_view sql, const std::vector<SqlValue>& params,
                                 std::string& error);
  sqlite3_stmt* Prepared(std::string_view sql, std::string& error);
  void WriteLoop();
  void RunBatch(std::vector<Job*>& batch);

  sqlite3* db_;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;  // the writer's only
  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<Job*> queue_;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace platform
