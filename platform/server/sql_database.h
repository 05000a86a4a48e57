#pragma once
// A SQL database shared by a server's threads: a SQLite file (one machine, nothing to install) or
// a PostgreSQL server (several servers sharing one store). Statements are written once for both:
// parameters are $1, $2 ... in order of first use, and only SQL that both understand is used
// (INSERT ... ON CONFLICT DO NOTHING RETURNING, BIGINT, TEXT).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/util/secret.h"

namespace platform {

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;
// A row's columns as text; nullopt for NULL.
using SqlRow = std::vector<std::optional<std::string>>;
using SqlRows = std::vector<SqlRow>;

class SqlDatabase {
 public:
  virtual ~SqlDatabase() = default;

  // "postgresql://..." or "postgres://..." (a libpq connection URI) opens PostgreSQL; anything
  // else is the path of a SQLite file, made when missing. nullptr with `error` (never holding
  // the location, which may carry a password) when it cannot be opened.
  static std::unique_ptr<SqlDatabase> Open(const Secret& location, std::string& error);
  // Whether `location` names a PostgreSQL server.
  static bool IsPostgres(std::string_view location);

  // Runs one statement; the rows it returns (none for most writes), or nullopt with `error`.
  // Safe from any thread.
  virtual std::optional<SqlRows> Run(std::string_view sql, const std::vector<SqlValue>& params,
                                     std::string& error) = 0;
  // "SQLite" or "PostgreSQL".
  virtual const char* kind() const = 0;
};

}  // namespace platform
