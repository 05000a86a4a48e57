#include "platform/server/sql_database.h"

#include "platform/server/postgres_database.h"
#include "platform/server/sqlite_database.h"

namespace platform {

bool SqlDatabase::IsPostgres(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

Result<std::unique_ptr<SqlDatabase>> SqlDatabase::Open(const Secret& location) {
  // Each kind's own result, handed on as the common interface.
  auto opened = [](auto database) -> Result<std::unique_ptr<SqlDatabase>> {
    if (!database) return Fail(database.error());
    return std::unique_ptr<SqlDatabase>(std::move(*database));
  };
  if (IsPostgres(location.reveal())) return opened(PostgresDatabase::Open(location));
  return opened(SqliteDatabase::Open(std::string(location.reveal())));
}

}  // namespace platform
