#pragma once
// SqlDatabase on one SQLite connection in WAL mode, shared by the threads under a lock, with its
// prepared statements kept.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/server/sql_database.h"

namespace platform {

class SqliteDatabase : public SqlDatabase {
 public:
  // nullptr with `error` when the file cannot be opened or is not a database.
  static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file,
                                              std::string& error);
  ~SqliteDatabase() override;

  std::optional<SqlRows> Run(std::string_view sql, const std::vector<SqlValue>& params,
                             std::string& error) override;
  const char* kind() const override { return "SQLite"; }

 private:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  sqlite3_stmt* Prepared(std::string_view sql, std::string& error);

  std::mutex mutex_;
  sqlite3* db_;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace platform
