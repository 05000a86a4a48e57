#include "platform/store/settings_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/store/persistence.h"
#include "platform/util/log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// WAL on the desktop. In the page the file lives in memory and is copied whole to the browser's
// storage after each commit: a rollback journal keeps that copy to the database alone (the same
// SQLite file; WAL would also want shared memory the page does not have).
#if defined(__EMSCRIPTEN__)
constexpr const char* kJournalMode = "PRAGMA journal_mode=DELETE";
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
#endif

// SQLite's commit hook: each commit makes the data folder's lasting copy due.
int NoteCommit(void*) {
  persistence::Committed();
  return 0;
}

// One row per key; `type` says how to read `value` (SQLite keeps each value's own type).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
enum TypeCode { kInt = 0, kFloat = 1, kText = 2 };

// Long enough to ride out another connection's checkpoint, short enough not to stall start-up.
constexpr int kBusyTimeoutMs = 200;

bool IsLocked(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Codes that mean the file is not a store we can use (garbage, damage, a foreign schema),
// as opposed to one we cannot reach (permissions, disk, locks).
bool IsDamaged(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
      return true;
    default:
      return false;
  }
}

std::string Quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// The file as an SQLite URI with `query`; every byte that could end the path is escaped.
std::string Uri(const fs::path& file, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  for (unsigned char c : (ec ? file : absolute).string()) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += char(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + query;
}

// 128 random bits as 32 hexadecimal characters.
std::string NewIdentity() {
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", unsigned(device()));
    id += part;
  }
  return id;
}

// The first "<file><suffix><n>" that does not exist; empty when 999 are taken.
fs::path FreeName(const fs::path& file, const std::string& suffix) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path candidate = file.string() + suffix + std::to_string(n);
    if (!fs::exists(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace

std::string SettingsStore::TypeName(const Value& v) {
  switch (v.index()) {
    case 0:
      return "an int";
    case 1:
      return "a float";
    default:
      return "a text";
  }
}

namespace {}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
  std::error_code ec;
  // A new file holds nothing to keep a copy of; its identity reaches the file at its first
  // checkpoint (the clean end of the run at the latest), so the first start stays cheap.
  const bool existed = fs::file_size(file_, ec) > 0 && !ec;
  SetAsideForeignLog();
  std::string error;
  int rc = TryOpen(error);
  if (IsDamaged(rc)) {
    Close();
    fs::path movedTo;
    if (!MoveAside(movedTo)) {
      log::Warning("settings file " + Quoted(file_) + " is damaged (" + error +
                   ") and cannot be moved aside; settings will not be saved this run");
      return;
    }
    log::Warning("settings file " + Quoted(file_) + " is damaged (" + error + "); moved it to " +
                 Quoted(movedTo));
    rc = TryOpen(error);
    if (rc == SQLITE_OK) Recover(movedTo);
  }
  if (rc == SQLITE_OK) {
    KeepIdentity(existed);
    if (existed) KeepLastGoodCopy();
    return;
  }
  Close();
  if (IsLocked(rc)) {
    log::Warning("settings file " + Quoted(file_) +
                 " is locked by another process; settings will not be saved this run");
  } else if (std::error_code ec; fs::is_regular_file(file_, ec) && LoadCopy()) {
    log::Warning("settings file " + Quoted(file_) + " cannot be written (" + error +
                 "); showing what it holds, but progress will not be saved this run");
  } else {
    log::Warning("cannot open settings file " + Quoted(file_) + " (" + error +
                 "); settings will not be saved this run");
  }
}

bool SettingsStore::LoadCopy() {
  // SQLite needs to write beside a file in WAL mode even to read it (its shared-memory index),
  // so a store in a folder we cannot write is read from a copy, log file included.
  std::error_code ec;
  static int copies = 0;
  const fs::path folder =
      fs::temp_directory_path(ec) /
      ("hub-settings-" + std::to_string(getpid()) + "-" + std::to_string(++copies));
  const fs::path original = file_;
  bool loaded = fs::create_directories(folder, ec);
  for (const char* suffix : {"", "-wal"}) {
    const fs::path from = original.string() + suffix;
    if (loaded && fs::exists(from, ec))
      loaded = fs::copy_file(from, folder / (std::string(kFileName) + suffix), ec);
  }
  if (loaded) {
    file_ = folder / kFileName;
    std::string error;
    loaded = TryOpen(error) == SQLITE_OK;
    CloseFile();
    file_ = original;
  }
  fs::remove_all(folder, ec);
  if (!loaded) cache_.clear();
  return loaded;
}

SettingsStore::~SettingsStore() { Close(); }

int SettingsStore::TryOpen(std::string& error) {
  error.clear();
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec) {
    error = ec.message();
    return SQLITE_CANTOPEN;
  }
  const bool fresh = !fs::exists(file_, ec) || fs::file_size(file_, ec) == 0;
  int rc =
      sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return rc;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  sqlite3_commit_hook(db_, NoteCommit, nullptr);
  // A new file holds nothing yet: it is put in its journal mode before its table is made,
  // without flushes (made in the default journal mode, it was flushed to disk eight times).
  const std::string freshPragmas = std::string("PRAGMA synchronous=OFF; ") + kJournalMode;
  if (fresh &&
      (rc = sqlite3_exec(db_, freshPragmas.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return rc;
  }
  // Check the file before anything writes to it, so a damaged one is moved aside untouched.
  // Garbage files fail at their first read (SQLITE_NOTADB).
  if ((rc = Check(error)) != SQLITE_OK) return rc;
  const struct {
    sqlite3_stmt** statement;
    const char* sql;
  } statements[] = {
      {&upsert_,
       "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&delete_, "DELETE FROM settings WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM settings"},
  };
  for (const auto& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return rc;
    }
  }
  // WAL + NORMAL: a commit is one append to the log without a disk flush, fast and safe against
  // the process being killed.
  for (const char* sql : {kJournalMode, "PRAGMA synchronous=NORMAL"}) {
    if ((rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return rc;
    }
  }
  return Load(error);
}

void SettingsStore::KeepIdentity(bool checkpoint) {
  if (HasKey(kIdentityKey)) return;
  Set(kIdentityKey, NewIdentity());
  // In the file itself, not only in its log, so that a log from elsewhere cannot carry it.
  if (checkpoint)
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

std::optional<std::string> SettingsStore::Snapshot::Identity() const {
  for (const auto& [key, value] : rows)
    if (key == kIdentityKey)
      if (const auto* id = std::get_if<std::string>(&value)) return *id;
  return std::nullopt;
}

SettingsStore::Snapshot SettingsStore::Read(const fs::path& file, bool withLog) {
  // immutable=1 reads the file alone, without its log and without making any file beside it.
  Snapshot snapshot;
  sqlite3* db = nullptr;
  const std::string uri = Uri(file, withLog ? "mode=ro" : "immutable=1");
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &select, nullptr);
  }
  if (rc == SQLITE_OK) {
    snapshot.readable = true;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      const std::string name(key ? key : "", size_t(sqlite3_column_bytes(select, 0)));
      if (auto value = ReadValue(select)) snapshot.rows.emplace_back(name, std::move(*value));
    }
    snapshot.complete = rc == SQLITE_DONE;
  }
  snapshot.error = rc;
  sqlite3_finalize(select);
  sqlite3_close_v2(db);
  return snapshot;
}

void SettingsStore::SetAsideForeignLog() {
  std::error_code ec;
  const fs::path log = file_.string() + "-wal";
  if (!fs::is_regular_file(file_, ec) || fs::file_size(log, ec) == 0 || ec) return;
  const Snapshot alone = Read(file_, false);
  if (!alone.readable) return;  // the open judges a damaged file
  const Snapshot withLog = Read(file_, true);
  // A log that could not be read at all (in use, a folder that cannot be written) is judged by
  // the open, as before.
  if (!withLog.readable && !IsDamaged(withLog.error)) return;
  const std::optional<std::string> id = alone.Identity();
  if (id ? withLog.Identity() == id : withLog.readable) return;
  const fs::path keptAs = FreeName(file_, ".foreign-wal-");
  if (keptAs.empty() || (fs::rename(log, keptAs, ec), ec)) {
    log::Warning("settings file " + Quoted(file_) +
                 ": its write-ahead log belongs to another database and cannot be moved aside");
    return;
  }
  fs::remove(file_.string() + "-shm", ec);
  log::Warning("settings file " + Quoted(file_) +
               ": its write-ahead log belongs to another database; moved it to " + Quoted(keptAs) +
               " unread and opening the store as it was last saved");
  notice_ = "A file beside your saved progress that did not belong to it was set aside (kept as " +
            keptAs.filename().string() + "). Your progress is as it was last saved.";
}

void SettingsStore::Recover(const fs::path& damaged) {
  const std::string kept = damaged.filename().string();
  Snapshot found = Read(damaged, true);
  std::error_code ec;
  fs::remove(damaged.string() + "-shm", ec);  // left by the read of its log
  const Snapshot copy = found.complete ? Snapshot{} : Read(file_.string() + ".last-good", false);
  if (!found.complete && copy.complete && !copy.rows.empty()) {
    Restore(copy.rows);
    log::Warning("settings file " + Quoted(file_) + ": restored " +
                 std::to_string(copy.rows.size()) +
                 " values from the copy kept at the last start (the damaged file gave " +
                 std::to_string(found.rows.size()) + " before an unreadable row)");
    notice_ =
        "Your saved progress was damaged. It was restored from the copy kept when the "
        "game last started; the damaged file is kept as " +
        kept + ".";
  } else if (!found.rows.empty()) {
    Restore(found.rows);
    log::Warning("settings file " + Quoted(file_) + ": recovered " +
                 std::to_string(found.rows.size()) + " values from the damaged file" +
                 (found.complete ? "" : ", up to its first unreadable row"));
    notice_ =
        "Your saved progress was damaged. Everything that could still be read was "
        "restored; the damaged file is kept as " +
        kept + ".";
  } else {
    log::Warning("settings file " + Quoted(file_) +
                 ": nothing could be read from the damaged file; starting with defaults");
    notice_ =
        "Your saved progress was damaged and could not be read, so the game starts "
        "afresh. The damaged file is kept as " +
        kept + ".";
  }
}

void SettingsStore::Restore(const Rows& rows) {
  Atomically([&] {
    for (const auto& [key, value] : rows) {
      if (key == kIdentityKey) continue;  // the fresh file has its own
      auto it = cache_.find(key);
      if (it != cache_.end() && it->second != value) {
        const std::string keptKey = KeptKey(key, it->second);
        log::Warning("settings file " + Quoted(file_) + ": two rows of \"" + key +
                     "\"; the later counts, the earlier is kept under \"" + keptKey + "\"");
        cache_[keptKey] = it->second;
        Save(keptKey, it->second);
      }
      Set(key, value);
    }
  });
}

void SettingsStore::KeepLastGoodCopy() {
  // Written beside and renamed over the old copy, so a kill never leaves half a copy.
  const fs::path copy = file_.string() + ".last-good", partial = copy.string() + ".part";
  std::error_code ec;
  fs::remove(partial, ec);
  sqlite3* target = nullptr;
  bool copied = sqlite3_open_v2(partial.c_str(), &target,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (copied) {
    // A copy need not survive a power cut (the store itself does): no journal, no flushes.
    sqlite3_exec(target, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
                 nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
    copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
  }
  sqlite3_close_v2(target);
  // Removed before the rename: renaming over a file makes ext4 flush the new one to disk first,
  // which cost more than the whole open.
  if (copied) fs::remove(copy, ec), fs::rename(partial, copy, ec);
  if (!copied || ec) {
    fs::remove(partial, ec);
    log::Warning("settings file " + Quoted(file_) + ": cannot keep a copy of it at " +
                 Quoted(copy));
  }
}

int SettingsStore::Check(std::string& error) {
  // quick_check finds damage inside pages that reading the rows alone might skip.
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (rc == SQLITE_ROW && verdict && std::string_view(verdict) == "ok") {
      rc = SQLITE_OK;
    } else if (rc == SQLITE_ROW) {
      rc = SQLITE_CORRUPT;
      error = verdict ? verdict : "quick_check failed";
    }
  }
  if (rc != SQLITE_OK && error.empty()) error = sqlite3_errmsg(db_);
  sqlite3_finalize(check);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) error = sqlite3_errmsg(db_);
  return rc;
}

int SettingsStore::Load(std::string& error) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &select, nullptr);
  int unreadable = 0;
  int step = SQLITE_DONE;
  while (rc == SQLITE_OK && (step = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (auto value = ReadValue(select))
      cache_[std::string(key ? key : "", size_t(sqlite3_column_bytes(select, 0)))] =
          std::move(*value);
    else
      ++unreadable;
  }
  if (rc == SQLITE_OK && step != SQLITE_DONE) rc = step;
  if (rc != SQLITE_OK) error = sqlite3_errmsg(db_);
  sqlite3_finalize(select);
  if (rc != SQLITE_OK) return rc;
  if (unreadable > 0)
    log::Warning("settings file " + Quoted(file_) + ": ignored " + std::to_string(unreadable) +
                 " unreadable values");
  return SQLITE_OK;
}

std::optional<SettingsStore::Value> SettingsStore::ReadValue(sqlite3_stmt* row) {
  // A value is read by what SQLite holds, whatever its row claims, so a value written by another
  // tool (an int under a text row, say) is kept, reads as its own type and is set aside before
  // anything overwrites it.
  switch (sqlite3_column_type(row, 2)) {
    case SQLITE_INTEGER: {
      const int64_t value = sqlite3_column_int64(row, 2);
      if (sqlite3_column_int(row, 1) == kFloat) return float(value);
      if (value >= INT_MIN && value <= INT_MAX) return int(value);
      return std::to_string(value);
    }
    case SQLITE_FLOAT:
      return float(sqlite3_column_double(row, 2));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
      return std::string(bytes ? bytes : "", size_t(sqlite3_column_bytes(row, 2)));
    }
    default:  // NULL: SQLite stores a NaN float as NULL
      if (sqlite3_column_int(row, 1) != kFloat) return std::nullopt;
      return std::nanf("");
  }
}

bool SettingsStore::MoveAside(fs::path& movedTo) {
  std::error_code ec;
  movedTo = FreeName(file_, ".corrupt-");
  if (movedTo.empty()) return false;
  fs::rename(file_, movedTo, ec);
  if (ec) return false;
  // A leftover log or journal would otherwise be replayed into the fresh file.
  for (const char* suffix : {"-wal", "-journal"}) {
    const fs::path side = file_.string() + suffix;
    if (fs::exists(side, ec)) fs::rename(side, movedTo.string() + suffix, ec);
  }
  fs::remove(file_.string() + "-shm", ec);
  return true;
}

void SettingsStore::Close() {
  CloseFile();
  cache_.clear();
}

void SettingsStore::CloseFile() {
  for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
  const auto it = cache_.find(key);
  if (it == cache_.end()) return nullptr;
  const T* value = std::get_if<T>(&it->second);
  if (!value && warnedKeys_.insert(it->first).second)
    log::Warning("setting \"" + it->first + "\" holds " + TypeName(it->second) + ", not " +
                 TypeName(Value(T{})) + "; it reads as the default until it is written");
  return value;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

void SettingsStore::Set(std::string_view key, Value value) {
  auto it = cache_.find(key);
  if (it != cache_.end() && it->second.index() != value.index()) {
    KeepAside(it->first, it->second, TypeName(value));
    it = cache_.find(key);  // keeping aside added a key
  }
  if (it == cache_.end())
    it = cache_.emplace(std::string(key), std::move(value)).first;
  else
    it->second = std::move(value);
  Save(it->first, it->second);
}

std::string SettingsStore::KeptKey(const std::string& key, const Value& old) const {
  for (int n = 0;; ++n) {
    std::string candidate = key + ".kept" + (n > 0 ? "." + std::to_string(n) : "");
    auto taken = cache_.find(candidate);
    if (taken == cache_.end() || taken->second == old) return candidate;
  }
}

void SettingsStore::KeepAside(const std::string& key, const Value& old,
                              const std::string& newType) {
  const std::string keptKey = KeptKey(key, old);
  log::Warning("setting \"" + key + "\" held " + TypeName(old) + ", not " + newType +
               "; kept it under \"" + keptKey + "\" before writing");
  cache_[keptKey] = old;
  Save(keptKey, old);
  warnedKeys_.erase(key);
}

void SettingsStore::Save(std::string_view key, const Value& stored) {
  if (!db_) return;
  sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&stored)) {
    sqlite3_bind_int(upsert_, 2, kInt);
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&stored)) {
    sqlite3_bind_int(upsert_, 2, kFloat);
    sqlite3_bind_double(upsert_, 3, double(*f));
  } else {
    const std::string& s = std::get<std::string>(stored);
    sqlite3_bind_int(upsert_, 2, kText);
    sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_STATIC);
  }
  Run(upsert_, key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  if (const auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
  if (!db_) return;
  sqlite3_bind_text(delete_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  Run(delete_, key);
}

void SettingsStore::DeleteAll() {
  const auto id = cache_.find(kIdentityKey);
  const std::optional<Value> identity =
      id == cache_.end() ? std::nullopt : std::optional<Value>(id->second);
  cache_.clear();
  if (db_) Run(deleteAll_, "all keys");
  // The store stays itself: its identity tells its own log from another's.
  if (identity) Set(kIdentityKey, *identity);
}

bool SettingsStore::BackUpTo(const std::filesystem::path& copy) const {
  std::error_code ec;
  if (!db_ || std::filesystem::exists(copy, ec)) {
    log::Warning("settings file " + Quoted(file_) + ": no copy made at " + Quoted(copy));
    return false;
  }
  sqlite3* target = nullptr;
  bool done = sqlite3_open_v2(copy.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
  if (done) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
    done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
  }
  sqlite3_close(target);
  if (!done) {
    log::Warning("settings file " + Quoted(file_) + ": the copy " + Quoted(copy) + " failed");
    std::filesystem::remove(copy, ec);
  }
  return done;
}

void SettingsStore::Atomically(const std::function<void()>& writes) {
  if (!db_ || inTransaction_) return writes();
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    log::Warning("settings file " + Quoted(file_) + ": cannot begin a transaction (" +
                 sqlite3_errmsg(db_) + "); writing the values one by one");
    return writes();
  }
  inTransaction_ = true;
  writes();
  inTransaction_ = false;
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    log::Warning("settings file " + Quoted(file_) + ": cannot commit (" + sqlite3_errmsg(db_) +
                 "); the values are kept for this run only");
  for (auto waiting = std::move(afterCommit_); auto& then : waiting) then();
}

void SettingsStore::AfterCommit(std::function<void()> then) {
  if (inTransaction_)
    afterCommit_.push_back(std::move(then));
  else
    then();
}

void SettingsStore::Run(sqlite3_stmt* statement, std::string_view what) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  // Unbind at once: the bound texts belong to the caller.
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) {
    writeFailing_ = false;
    return;
  }
  // The value stays in memory, so play goes on; only the first failure in a row is logged.
  if (!writeFailing_)
    log::Warning("cannot save setting \"" + std::string(what) + "\" to " + Quoted(file_) + " (" +
                 sqlite3_errmsg(db_) + "); it is kept for this run only");
  writeFailing_ = true;
}

}  // namespace platform
