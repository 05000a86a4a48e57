/*
 * Runs SQL statements over a pool of at most kMaxConnections libpq connections. Run borrows one
 * with Take, sends the statement, copies the rows out and hands the connection back with Give, on
 * failure too. open_ counts the connections in use, idle or being made, and idle_ holds those free
 * to borrow. mutex_ guards both, and returned_ wakes a thread waiting for a connection or a free
 * slot.
 */
#include "platform/server/postgres_database.h"

#include <libpq-fe.h>

#include <memory>

namespace platform {
namespace {

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};

std::string Reason(PGconn* connection) {
  std::string text = PQerrorMessage(connection);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

std::unique_ptr<PostgresDatabase> PostgresDatabase::Open(const Secret& uri, std::string& error) {
  std::unique_ptr<PostgresDatabase> self(new PostgresDatabase(uri));
  PGconn* first = self->Connect(error);
  if (!first) return nullptr;
  self->idle_.push_back(first);
  self->open_ = 1;
  return self;
}

// Closes only the idle connections, so no Run may still be going on.
PostgresDatabase::~PostgresDatabase() {
  for (PGconn* connection : idle_) PQfinish(connection);
}

PGconn* PostgresDatabase::Connect(std::string& error) const {
  std::string uri(uri_.reveal());
  PGconn* connection = PQconnectdb(uri.c_str());
  if (PQstatus(connection) != CONNECTION_OK) {
    error = "cannot connect to PostgreSQL: " + Reason(connection);
    PQfinish(connection);
    return nullptr;
  }
  // The server's notices ("relation already exists, skipping") are not ours to print.
  PQsetNoticeProcessor(
      connection, [](void*, const char*) {}, nullptr);
  return connection;
}

PGconn* PostgresDatabase::Take(std::string& error) {
  std::unique_lock lock(mutex_);
  returned_.wait(lock, [&] { return !idle_.empty() || open_ < kMaxConnections; });
  if (!idle_.empty()) {
    PGconn* connection = idle_.back();
    idle_.pop_back();
    return connection;
  }
  // The slot is claimed before the lock is dropped for the slow connect: with 15 open, one thread
  // makes it 16 and the next one waits.
  ++open_;
  lock.unlock();
  PGconn* connection = Connect(error);
  if (!connection) {
    lock.lock();
    --open_;
    returned_.notify_one();
  }
  return connection;
}

void PostgresDatabase::Give(PGconn* connection) {
  std::lock_guard lock(mutex_);
  // Null reports a connection that was lost: its slot is freed, so a waiter can make a new one.
  if (connection)
    idle_.push_back(connection);
  else
    --open_;
  returned_.notify_one();
}

std::optional<SqlRows> PostgresDatabase::Run(std::string_view sql,
                                             const std::vector<SqlValue>& params,
                                             std::string& error) {
  PGconn* connection = Take(error);
  if (!connection) return std::nullopt;
  // Sized up front, since values points into these strings and growth could move them. For {5,
  // null, "a"} values is "5", nullptr, "a", and nullptr is sent as NULL.
  std::vector<std::string> texts(params.size());
  std::vector<const char*> values(params.size(), nullptr);
  for (size_t i = 0; i < params.size(); ++i) {
    if (auto* number = std::get_if<int64_t>(&params[i]))
      texts[i] = std::to_string(*number);
    else if (auto* text = std::get_if<std::string>(&params[i]))
      texts[i] = *text;
    else
      continue;
    values[i] = texts[i].c_str();
  }
  std::string statement(sql);
  std::unique_ptr<PGresult, ResultDeleter> result(PQexecParams(connection, statement.c_str(),
                                                               int(params.size()), nullptr,
                                                               values.data(), nullptr, nullptr, 0));
  // A dropped connection is remade once, so a restarted server costs one failed statement.
  if (PQstatus(connection) != CONNECTION_OK) {
    // Read before PQreset, which overwrites the message. The statement is not sent again: it may
    // or may not have taken effect.
    error = "PostgreSQL: " + Reason(connection);
    PQreset(connection);
    if (PQstatus(connection) != CONNECTION_OK) {
      PQfinish(connection);
      connection = nullptr;
    }
    Give(connection);
    return std::nullopt;
  }
  ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    // The reason is copied before Give, after which another thread may use the connection.
    error = "PostgreSQL: " + Reason(connection);
    Give(connection);
    return std::nullopt;
  }
  // A statement that returns no rows gives an empty list, not nullopt.
  SqlRows rows(size_t(PQntuples(result.get())));
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < PQnfields(result.get()); ++c)
      rows[size_t(r)].push_back(PQgetisnull(result.get(), r, c)
                                    ? std::nullopt
                                    : std::optional<std::string>(PQgetvalue(result.get(), r, c)));
  Give(connection);
  return rows;
}

}  // namespace platform
