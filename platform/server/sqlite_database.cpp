/*
 * Runs the statements of many threads on one SQLite connection through a single writer thread. Run
 * queues a Job that lives on the caller's stack and sleeps until it is done; WriteLoop takes jobs
 * in batches, and RunBatch executes each batch in one transaction, so the callers share one
 * commit. mutex_ guards the queue, the stop flag and the done flags, while the connection and the
 * cached statements belong to the writer thread once it has started. A caller hears of success
 * only after the commit.
 */
#include "platform/server/sqlite_database.h"

#include <cctype>

namespace platform {
namespace {

// SQLite numbers "$1" by first appearance, not by its digits: "?1" says the number itself.
std::string NumberedParameters(std::string_view sql) {
  std::string out(sql);
  for (size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i] == '$' && std::isdigit(static_cast<unsigned char>(out[i + 1]))) out[i] = '?';
  return out;
}

const std::vector<SqlValue> kNoParams;

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& file,
                                                     std::string& error) {
  sqlite3* db = nullptr;
  // NOMUTEX leaves out SQLite's own locking, so no two threads may use the connection at once:
  // Open uses it before the writer starts, the destructor after joining it.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    error = "cannot open the SQLite file " + file.string() + ": " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<SqliteDatabase> self(new SqliteDatabase(db));
  // Another process (the desk, another relay) may read or write meanwhile: WAL lets readers in,
  // and a writer waits for the other's transaction instead of failing.
  sqlite3_busy_timeout(db, 5000);
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
    if (!self->Execute(pragma, kNoParams, error)) {
      error = "the SQLite file " + file.string() + " cannot be used: " + error;
      return nullptr;
    }
  self->writer_ = std::thread([db = self.get()] { db->WriteLoop(); });
  return self;
}

SqliteDatabase::~SqliteDatabase() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  if (writer_.joinable()) writer_.join();
  // Statements go first: sqlite3_close refuses a connection that still has some.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

std::optional<SqlRows> SqliteDatabase::Run(std::string_view sql,
                                           const std::vector<SqlValue>& params,
                                           std::string& error) {
  Job job{.sql = sql, .params = &params, .rows = std::nullopt, .error = {}};
  std::unique_lock lock(mutex_);
  queue_.push_back(&job);
  queued_.notify_one();
  finished_.wait(lock, [&] { return job.done; });
  error = std::move(job.error);
  return std::move(job.rows);
}

void SqliteDatabase::WriteLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    // The queue is empty here only when stopping, so jobs queued earlier still run.
    if (queue_.empty()) return;
    std::vector<Job*> batch;
    while (!queue_.empty() && batch.size() < kMaxBatch) {
      batch.push_back(queue_.front());
      queue_.pop_front();
    }
    lock.unlock();
    RunBatch(batch);
    lock.lock();
    // Set under the lock, and the last touch of a job: its caller may return and end the job's
    // life once the lock is free.
    for (Job* job : batch) job->done = true;
    finished_.notify_all();
  }
}

void SqliteDatabase::RunBatch(std::vector<Job*>& batch) {
  std::string error;
  // IMMEDIATE takes the write lock at once, so waiting for another process happens here, before a
  // job has run.
  if (!Execute("BEGIN IMMEDIATE", kNoParams, error)) {
    for (Job* job : batch) job->error = error;
    return;
  }
  for (Job* each : batch) {
    Job& job = *each;
    // A failure that undoes only its own statement does not stop the batch: if the second of three
    // breaks a constraint, the first and third can still be committed.
    job.rows = Execute(job.sql, *job.params, job.error);
    // Some failures (a full disk, an I/O error) roll the whole transaction back: then nothing
    // of this batch was stored, and every caller must hear so.
    if (sqlite3_get_autocommit(db_)) {
      std::string reason = job.rows ? "the transaction was rolled back" : job.error;
      for (Job* other : batch) {
        other->rows.reset();
        other->error = reason;
      }
      return;
    }
  }
  if (!Execute("COMMIT", kNoParams, error)) {
    for (Job* job : batch) {
      job->rows.reset();
      job->error = "the commit failed: " + error;
    }
    // Ends a transaction that the failed commit left open, which would make the next BEGIN fail.
    Execute("ROLLBACK", kNoParams, error);
  }
}

sqlite3_stmt* SqliteDatabase::Prepared(std::string_view sql, std::string& error) {
  // Keyed by the caller's text, so a statement is compiled once and kept until the destructor.
  // Changing values belong in params; written into the text, each would add an entry.
  if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  std::string numbered = NumberedParameters(sql);
  if (sqlite3_prepare_v2(db_, numbered.c_str(), int(numbered.size()), &statement, nullptr) !=
      SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return nullptr;
  }
  statements_.emplace(std::string(sql), statement);
  return statement;
}

std::optional<SqlRows> SqliteDatabase::Execute(std::string_view sql,
                                               const std::vector<SqlValue>& params,
                                               std::string& error) {
  sqlite3_stmt* statement = Prepared(sql, error);
  if (!statement) return std::nullopt;
  sqlite3_reset(statement);
  // Bindings outlive a reset, so an old value would otherwise stay in a parameter not bound this
  // time.
  sqlite3_clear_bindings(statement);
  for (size_t i = 0; i < params.size(); ++i) {
    int index = int(i + 1);
    if (auto* number = std::get_if<int64_t>(&params[i]))
      sqlite3_bind_int64(statement, index, *number);
    else if (auto* text = std::get_if<std::string>(&params[i]))
      sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(statement, index);
  }
  SqlRows rows;
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    SqlRow row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      // The text is asked for before its length, as sqlite3_column_bytes then counts the converted
      // text: the integer 42 gives 2.
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
      if (text)
        row.emplace_back(std::string(text, size_t(sqlite3_column_bytes(statement, c))));
      else
        row.emplace_back(std::nullopt);
    }
    rows.push_back(std::move(row));
  }
  sqlite3_reset(statement);
  if (step != SQLITE_DONE) {
    error = sqlite3_errmsg(db_);
    return std::nullopt;
  }
  return rows;
}

}  // namespace platform
