/*
 * Picks the database by the location's prefix: a PostgreSQL URI goes to PostgresDatabase, anything
 * else to SqliteDatabase as a file path.
 */
#include "platform/server/sql_database.h"

#include "platform/server/postgres_database.h"
#include "platform/server/sqlite_database.h"

namespace platform {

bool SqlDatabase::IsPostgres(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<SqlDatabase> SqlDatabase::Open(const Secret& location, std::string& error) {
  if (IsPostgres(location.reveal())) return PostgresDatabase::Open(location, error);
  return SqliteDatabase::Open(std::string(location.reveal()), error);
}

}  // namespace platform
