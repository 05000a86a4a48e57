#pragma once
// The persisted key-value settings: int, float and text values under text keys, read with a
// default and written at once.
//
// Reads come from an in-memory copy of the whole store. Each write goes straight through to an
// SQLite file in WAL mode with synchronous=NORMAL: once a Set returns, the value is in the log
// file, so it survives the process being killed (a power cut may lose the last writes, never
// the file). Keys are only ever bound as statement parameters.
//
// Stored progress is never replaced or dropped unseen:
// - Each open keeps a copy of the store as it opened ("<file>.last-good", SQLite's online
//   backup; a few pages).
// - A write-ahead log beside the file that is not the store's own (copied from another
//   database) is set aside as "<file>.foreign-wal-<n>" before SQLite could replay it. Each store
//   holds a random identity under kIdentityKey, kept in the file itself, not only in its log:
//   a log that changes it, or makes the table unreadable, belongs to another database.
// - A damaged file (garbage, a table that lost its key, damaged pages) is renamed to
//   "<file>.corrupt-<n>" and a fresh file started with every row that can still be read from
//   it (of two rows of one key the later counts and the other is kept under "<key>.kept"); when
//   the rows cannot all be read, with the last good copy instead.
// - A file that cannot be written (a read-only folder) is read and kept in memory; a locked or
//   unusable file leaves the store empty in memory for this run.
// Each case writes a warning line; the cases that set a file aside also leave a sentence for
// the player in notice(), which the hub shows.
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SettingsStore {
 public:
  // The store's file name inside the data folder.
  static constexpr const char* kFileName = "settings.db";
  // The key of the store's random identity (32 hexadecimal characters), written when a file
  // is first opened and kept by DeleteAll.
  static constexpr const char* kIdentityKey = "StoreIdentity";

  // A store kept in memory only: nothing is saved (tests, tools).
  SettingsStore();
  // Opens or creates the store file (its folder too); see above for bad files.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The value under `key`, or `defaultValue` when the key is absent or holds another type (a
  // value of another type warns once; a write of a new type first keeps it aside, see Set).
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Stores `value` under `key` and saves it at once. A value of another type under `key` is
  // never lost: it is first copied to "<key>.kept" (or "<key>.kept.<n>") with a warning.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Whether `key` holds a value of any type.
  bool HasKey(std::string_view key) const;
  // Removes `key`; an absent key is ignored.
  void DeleteKey(std::string_view key);
  // Removes every key.
  void DeleteAll();

  // Writes a consistent copy of the whole store to the new file `copy` (SQLite's online backup),
  // for a copy kept before the player resets their progress; false with a warning when the store
  // lives in memory only, `copy` exists, or it cannot be written.
  bool BackUpTo(const std::filesystem::path& copy) const;

  // Runs `writes` as one transaction: after a kill at any moment the file holds all of them or
  // none (a reward paid and its claim cleared, say). Nested calls join the outer one.
  void Atomically(const std::function<void()>& writes);
  // Runs `then` once what has been written is in the file: at once outside a transaction, else
  // right after the outer Atomically commits (a log line that says a value is stored).
  void AfterCommit(std::function<void()> then);

  // True while writes reach the file; false for a store in memory only.
  bool persistent() const { return db_ != nullptr; }
  // The file asked for; empty for a store made in memory.
  const std::filesystem::path& file() const { return file_; }
  // For the player, when opening had to set a file aside (what happened and where the old file
  // is kept); empty otherwise.
  const std::string& notice() const { return notice_; }

 private:
  using Value = std::variant<int, float, std::string>;
  // Lets the cache be searched with a string_view key without making a string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // SQLITE_OK, or the code of the first failing step with its message in `error`.
  int TryOpen(std::string& error);
  // quick_check and the table; SQLITE_OK or a failure code as TryOpen.
  int Check(std::string& error);
  int Load(std::string& error);
  using Rows = std::vector<std::pair<std::string, Value>>;
  // What a read-only look at a store file found: whether its table could be read, and every
  // row up to the first that could not (complete when there was none).
  struct Snapshot {
    bool readable = false;
    bool complete = false;
    int error = 0;  // the SQLite code that ended the read (SQLITE_DONE when complete)
    Rows rows;
    std::optional<std::string> Identity() const;
  };
  // Reads `file` without changing it: with its write-ahead log replayed, or the file alone.
  static Snapshot Read(const std::filesystem::path& file, bool withLog);
  // The value of one row of the table; nullopt for a row that cannot be read.
  static std::optional<Value> ReadValue(sqlite3_stmt* row);
  bool MoveAside(std::filesystem::path& movedTo);
  // Writes the identity when the file holds none, and checkpoints it into the file when asked.
  void KeepIdentity(bool checkpoint);
  // Renames a write-ahead log that is not this store's own (see above).
  void SetAsideForeignLog();
  // Fills the fresh file with the rows of the damaged file moved to `damaged`, or of the last
  // good copy.
  void Recover(const std::filesystem::path& damaged);
  // Stores recovered rows; of two rows of one key the later counts.
  void Restore(const Rows& rows);
  void KeepLastGoodCopy();
  // Reads the values of a file that cannot be opened for writing from a temporary copy.
  bool LoadCopy();
  // Closes the file; Close also forgets the values.
  void Close();
  void CloseFile();
  void Set(std::string_view key, Value value);
  void KeepAside(const std::string& key, const Value& old, const std::string& newType);
  // "<key>.kept" or the first "<key>.kept.<n>" that is free or already holds `old`.
  std::string KeptKey(const std::string& key, const Value& old) const;
  void Save(std::string_view key, const Value& value);
  // The value under `key` if it has type T; another type warns once per key.
  template <class T>
  const T* Find(std::string_view key) const;
  static std::string TypeName(const Value& v);
  void Run(sqlite3_stmt* statement, std::string_view what);

  std::filesystem::path file_;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  mutable std::set<std::string, std::less<>> warnedKeys_;  // read as the wrong type
  std::string notice_;
  bool writeFailing_ = false;
  bool inTransaction_ = false;
  std::vector<std::function<void()>> afterCommit_;  // waiting for the transaction's end
};

}  // namespace platform
