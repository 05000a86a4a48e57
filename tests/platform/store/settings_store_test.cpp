/*
 * Exercises a typed key-value store kept in a SQLite file, mostly by writing through one store,
 * closing it and reading through another on the same path. Between the two, tests edit the file
 * with a separate SQLite connection, overwrite its bytes, lock it or kill the writing process.
 * What the store did about it is judged by the values it returns, the files it leaves beside the
 * database, its log lines and its notice. The last test runs the same storage through the static
 * Prefs interface.
 */
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <memory>

#include "platform/store/prefs.h"
#include "platform/util/files.h"
#include "platform/util/log.h"
#include "platform/util/temp_env.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A key that would break any statement it was pasted into.
constexpr const char* kHostileKey = "x'); DROP TABLE settings; --";

// Open makes a new store on the same path each time, and destroying the returned pointer closes
// it. Tests therefore use a block, a reset or a temporary such as Open()->SetInt(...) to end one
// session before the next.
class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStoreTest() { log::SetQuiet(true); }
  std::unique_ptr<SettingsStore> Open() { return std::make_unique<SettingsStore>(file); }
  // Runs SQL on the file with a connection of its own.
  void Sql(const char* sql) {
    // A connection separate from the store's, closed again before the helper returns so that it
    // holds no lock when a store opens the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  // Must stay above file, whose initializer reads tmp.path(); members are initialized in
  // declaration order.
  test::TempDir tmp;
  // The data folder does not exist at first. A store creates it on opening, but a test that writes
  // the file before any store has run must create it first.
  const fs::path file = tmp.path() / "data" / SettingsStore::kFileName;
};

TEST_F(SettingsStoreTest, ValuesSurviveReopen) {
  {
    auto store = Open();
    EXPECT_TRUE(store->persistent());
    store->SetInt("Tickets", 1500);
    store->SetInt("Negative", -7);
    store->SetFloat("CurMultiplier", 1.2f);
    store->SetFloat("NotANumber", std::nanf(""));
    store->SetString("PlayerName", "Zoë \"the\" player");
    store->SetString("Empty", "");
    store->SetString(kHostileKey, "still a value");
    store->SetInt("Retyped", 3);
    store->SetString("Retyped", "now text");
  }
  log::Capture capture;
  auto store = Open();
  EXPECT_EQ(store->GetInt("Tickets"), 1500);
  EXPECT_EQ(store->GetInt("Negative"), -7);
  EXPECT_EQ(store->GetFloat("CurMultiplier"), 1.2f);
  // NaN never compares equal, hence isnan. The default of 1 would show up if the value had been
  // lost on the way.
  EXPECT_TRUE(std::isnan(store->GetFloat("NotANumber", 1)));
  EXPECT_EQ(store->GetString("PlayerName"), "Zoë \"the\" player");
  EXPECT_TRUE(store->HasKey("Empty"));
  // An empty string is a stored value, not an absent one, so the default must not replace it.
  EXPECT_EQ(store->GetString("Empty", "default"), "");
  EXPECT_EQ(store->GetString(kHostileKey), "still a value");
  EXPECT_EQ(store->GetString("Retyped"), "now text");
  EXPECT_TRUE(capture.lines().empty());
  // Comes after the check for an empty log because reading a text as an int logs a warning of its
  // own.
  EXPECT_EQ(store->GetInt("Retyped", -1), -1);
}

// A read with the wrong type does not convert: the int 5 is not read as 5.0, nor the text "7" as
// 7. The caller gets its default, just as for an absent key.
TEST_F(SettingsStoreTest, AbsentKeysAndWrongTypesReadAsDefault) {
  auto store = Open();
  store->SetInt("i", 5);
  store->SetFloat("f", 2.5f);
  store->SetString("s", "7");
  EXPECT_EQ(store->GetInt("absent", 42), 42);
  EXPECT_EQ(store->GetFloat("absent", 1), 1.0f);
  EXPECT_EQ(store->GetString("absent", "d"), "d");
  EXPECT_EQ(store->GetFloat("i", -1), -1.0f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetInt("f", -1), -1);
  EXPECT_EQ(store->GetString("f", "d"), "d");
  EXPECT_EQ(store->GetInt("s", -1), -1);
  EXPECT_EQ(store->GetFloat("s", -1), -1.0f);
}

TEST_F(SettingsStoreTest, DeletesArePersisted) {
  {
    auto store = Open();
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
    store->DeleteKey("b");
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("b"));
  }
  {
    auto store = Open();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
  }
  // A third session, to show that DeleteAll reached the file and not just the open store's view of
  // it.
  auto store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
}

TEST_F(SettingsStoreTest, DamagedFilesAreMovedAsideAndPlayGoesOn) {
  const struct {
    const char* name;
    std::function<void()> damage;
  } cases[] = {
      {"garbage bytes", [&] { ASSERT_TRUE(files::WriteBytes(file, Bytes(4096, 0xA5))); }},
      {"a foreign table of the same name",
       [&] {
         // The first case left a working database here, where CREATE TABLE would fail because
         // settings already exists. The new file is valid SQLite, but its columns are not the ones
         // the store uses.
         fs::remove(file);
         Sql("CREATE TABLE settings (name TEXT, other BLOB)");
       }},
  };
  fs::create_directories(file.parent_path());
  int movedCount = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file.string() + ".last-good");  // no copy to restore: play starts afresh
    c.damage();
    // Read before the store opens the file, to prove later that the damaged original was moved
    // aside byte for byte.
    const auto damagedBytes = files::ReadBytes(file);
    ASSERT_TRUE(damagedBytes);
    {
      log::Capture capture;
      auto store = Open();
      EXPECT_EQ(capture.Count("is damaged"), 1);
      EXPECT_TRUE(store->persistent());
      EXPECT_EQ(store->GetInt("Tickets", 9), 9);
      store->SetInt("Tickets", 10);
    }
    // The number grows because earlier files are kept: the first case gives .corrupt-1, the second
    // .corrupt-2.
    const fs::path moved = file.string() + ".corrupt-" + std::to_string(++movedCount);
    auto movedBytes = files::ReadBytes(moved);
    ASSERT_TRUE(movedBytes);
    EXPECT_EQ(*movedBytes, *damagedBytes);
    log::Capture capture;
    // A silent second open shows that the replacement file is sound and that the damage is not
    // reported again.
    EXPECT_EQ(Open()->GetInt("Tickets"), 10);
    EXPECT_TRUE(capture.lines().empty());
  }
}

// A store of 23 values, as a level-7 player's, closed.
void StorePlayer(SettingsStore& store) {
  store.SetInt("Tickets", 10207);
  store.SetInt("CurLevel", 7);
  store.SetString("MoneyStr", "H+TbbdrSU6jBdykRUvHPHQ==");
  for (int i = 0; i < 20; ++i) store.SetInt("Key" + std::to_string(i), i);
}

TEST_F(SettingsStoreTest, AWriteAheadLogOfAnotherDatabaseIsSetAsideUnread) {
  const fs::path other = tmp.path() / "other" / SettingsStore::kFileName;
  const struct {
    const char* name;
    // Writes another database at `other`, leaving its log beside it (the connection stays open
    // until the log is copied).
    std::function<void(const std::function<void()>& copyLog)> write;
  } cases[] = {
      {"another player's store",
       [&](const std::function<void()>& copyLog) {
         SettingsStore theirs(other);
         for (const char* key : {"Tickets", "FreeSpins", "SpinCount", "TournamentWeek"})
           theirs.SetInt(key, 1);
         // Must run while the connection is open: when the last connection closes, SQLite normally
         // folds the log into the database and deletes it.
         copyLog();
       }},
      {"a database of another program",
       [&](const std::function<void()>& copyLog) {
         fs::create_directories(other.parent_path());
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
         sqlite3_exec(db,
                      "PRAGMA journal_mode=WAL; CREATE TABLE notes (a, b); "
                      "INSERT INTO notes VALUES (1, 2);",
                      nullptr, nullptr, nullptr);
         copyLog();
         sqlite3_close(db);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the files of the previous case, so the log set aside is numbered 1 in both passes.
    fs::remove_all(tmp.path());
    // The temporary store closes at the end of this statement, so the player's values are in the
    // file before a foreign log is put beside it.
    StorePlayer(*Open());
    const fs::path log = file.string() + "-wal";
    Bytes foreign;
    c.write([&] {
      foreign = *files::ReadBytes(other.string() + "-wal");
      ASSERT_FALSE(foreign.empty());
      // The foreign log takes the name SQLite looks for when it opens this file. Replaying it
      // could overwrite the player's pages.
      ASSERT_TRUE(files::WriteBytes(log, foreign));
    });
    log::Capture capture;
    auto store = Open();
    EXPECT_EQ(store->GetInt("Tickets"), 10207);
    EXPECT_EQ(store->GetInt("CurLevel"), 7);
    EXPECT_EQ(store->GetInt("Key19"), 19);
    EXPECT_EQ(files::ReadBytes(file.string() + ".foreign-wal-1"), foreign) << "kept as it was";
    EXPECT_TRUE(capture.Contains("belongs to another database"));
    EXPECT_NE(store->notice().find("settings.db.foreign-wal-1"), std::string::npos);
    store.reset();
    EXPECT_TRUE(Open()->notice().empty()) << "told once";
  }
}

TEST_F(SettingsStoreTest, ADamagedTableIsRebuiltFromEveryRowThatCanBeRead) {
  // The table lost its key: one key has two rows, the later one written last.
  fs::create_directories(file.parent_path());
  // The second column is the type: 0 for an int, 1 for a float and 2 for a text. With no primary
  // key, SQLite accepts two Tickets rows.
  Sql("CREATE TABLE settings (key TEXT NOT NULL, type INTEGER NOT NULL, value);"
      "INSERT INTO settings VALUES ('Tickets', 0, 10207), ('CurLevel', 0, 7),"
      "('MoneyStr', 2, 'abc='), ('Tickets', 0, 10300);");
  log::Capture capture;
  auto store = Open();
  // The row written last wins, so 10300 is the value and 10207 moves to Tickets.kept. Together
  // with CurLevel and MoneyStr, that makes the 4 recovered values in the log.
  EXPECT_EQ(store->GetInt("Tickets"), 10300);
  EXPECT_EQ(store->GetInt("Tickets.kept"), 10207) << "the other row is kept";
  EXPECT_EQ(store->GetInt("CurLevel"), 7);
  EXPECT_EQ(store->GetString("MoneyStr"), "abc=");
  EXPECT_TRUE(fs::exists(file.string() + ".corrupt-1"));
  EXPECT_NE(store->notice().find("settings.db.corrupt-1"), std::string::npos);
  EXPECT_TRUE(capture.Contains("recovered 4 values"));
  store.reset();
  EXPECT_EQ(Open()->GetInt("Tickets"), 10300) << "and saved";
}

TEST_F(SettingsStoreTest, AStoreWhoseRowsCannotBeReadComesBackFromTheCopyKeptAtTheLastStart) {
  StorePlayer(*Open());
  Open();  // the start that kept the copy
  // Leaves no log to recover values from. With the main file overwritten as well, the copy is the
  // one source left; remove does not throw if there is no log.
  fs::remove(file.string() + "-wal");
  ASSERT_TRUE(files::WriteBytes(file, Bytes(8192, 0x5A)));
  auto store = Open();
  EXPECT_EQ(store->GetInt("Tickets"), 10207);
  EXPECT_EQ(store->GetInt("Key7"), 7);
  EXPECT_NE(store->notice().find("restored from the copy"), std::string::npos);
  EXPECT_NE(store->notice().find("settings.db.corrupt-1"), std::string::npos);
}

TEST_F(SettingsStoreTest, RowsWrittenByOtherToolsReadByWhatTheyHold) {
  Open()->SetInt("good", 1);
  // What the row holds outranks its type number. Type 9 with the integer 1 reads as an int, 'x'
  // marked as an int reads as text, and 3 marked as a float reads as 3.0. 5000000000 does not fit
  // a 32-bit int, whose maximum is 2147483647, so it comes back as text. NULL holds nothing and is
  // the one ignored value.
  Sql("INSERT INTO settings VALUES ('bad type', 9, 1), ('int as text', 0, 'x'), "
      "('too big', 0, 5000000000), ('float as int', 1, 3), ('nothing', 0, NULL)");
  log::Capture capture;
  auto store = Open();
  EXPECT_TRUE(capture.Contains("ignored 1 unreadable values"));
  EXPECT_EQ(store->GetInt("good"), 1);
  EXPECT_EQ(store->GetInt("bad type"), 1);
  EXPECT_EQ(store->GetString("int as text"), "x");
  EXPECT_EQ(store->GetString("too big"), "5000000000");
  EXPECT_EQ(store->GetFloat("float as int"), 3.0f);
  EXPECT_FALSE(store->HasKey("nothing"));
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeWarnsOnceAndIsKeptAsideBeforeAnOverwrite) {
  // "Tickets" as a tool or an older build might have left it: the text "50", later 50.0.
  Open();
  Sql("INSERT INTO settings VALUES ('Tickets', 2, '50')");
  {
    log::Capture capture;
    auto store = Open();
    EXPECT_EQ(store->GetInt("Tickets"), 0);
    EXPECT_EQ(store->GetInt("Tickets"), 0);
    // Two reads, one warning: code that reads a setting every frame must not flood the log.
    EXPECT_EQ(capture.Count("setting \"Tickets\" holds a text, not an int"), 1);
    store->SetInt("Tickets", 20);
    EXPECT_TRUE(capture.Contains("kept it under \"Tickets.kept\" before writing"));
  }
  // Changes the row behind the store's back, so the next session finds a float where it will write
  // an int.
  Sql("UPDATE settings SET type = 1, value = 50.0 WHERE key = 'Tickets'");
  auto store = Open();
  // No read comes first here, so the write itself must notice the other type. Tickets.kept already
  // holds "50", so 50.0 goes to Tickets.kept.1.
  store->SetInt("Tickets", 70);
  EXPECT_EQ(store->GetString("Tickets.kept"), "50");
  EXPECT_EQ(store->GetFloat("Tickets.kept.1"), 50.0f);
  EXPECT_EQ(Open()->GetInt("Tickets"), 70);
  // A value already kept reuses its copy.
  store->SetString("Tickets", "50");
  // Writing a text over the int 70 keeps 70 under the next free name.
  EXPECT_EQ(store->GetInt("Tickets.kept.2"), 70);
  store->SetInt("Tickets", 1);
  // The text "50" was overwritten this time, and Tickets.kept already holds just that, so no
  // further copy is made.
  EXPECT_FALSE(store->HasKey("Tickets.kept.3"));
}

TEST_F(SettingsStoreTest, LockedFileLeavesStoreInMemory) {
  Open()->SetInt("Tickets", 5);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder,
                         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                         "INSERT INTO settings VALUES ('held', 0, 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    log::Capture capture;
    SettingsStore store(file);
    EXPECT_TRUE(capture.Contains("is locked"));
    EXPECT_FALSE(store.persistent());
    // The saved 5 cannot be read through the lock, so the store starts empty and gives the
    // default.
    EXPECT_EQ(store.GetInt("Tickets", -1), -1);
    store.SetInt("Tickets", 6);
    EXPECT_EQ(store.GetInt("Tickets"), 6);
  }
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // The 6 lived only in memory and is gone, while the file still has its 5.
  EXPECT_EQ(Open()->GetInt("Tickets"), 5);
  // A locked file is healthy, so it must not be treated as damaged and moved aside.
  EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
}

TEST_F(SettingsStoreTest, UnreachableFolderLeavesStoreInMemory) {
  ASSERT_TRUE(files::WriteBytes(tmp.path() / "plain-file", ToBytes("x")));
  log::Capture capture;
  // The parent of this path is a regular file, so no folder can be made there and the open has to
  // fail.
  SettingsStore store(tmp.path() / "plain-file" / "settings.db");
  EXPECT_TRUE(capture.Contains("cannot open settings file"));
  EXPECT_FALSE(store.persistent());
  store.SetString("k", "v");
  EXPECT_EQ(store.GetString("k"), "v");
}

TEST_F(SettingsStoreTest, WriteSurvivesKillRightAfterItReturns) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore store(file);
    store.SetInt("Tickets", 4321);
    store.SetString("MoneyStr", "abc=");
    raise(SIGKILL);  // no destructor, no close, no flush
    // Keeps the child from running on into the parent's half of the test, should raise ever
    // return.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Confirms that the child died by the signal and did not exit normally, which would prove
  // nothing about a kill.
  ASSERT_TRUE(WIFSIGNALED(status));
  auto store = Open();
  EXPECT_EQ(store->GetInt("Tickets"), 4321);
  EXPECT_EQ(store->GetString("MoneyStr"), "abc=");
}

TEST_F(SettingsStoreTest, AKillInsideATransactionKeepsNoneOfItsWrites) {
  Open()->SetInt("Tickets", 100);
  // The order matters: the kill inside must leave the 100 saved above, and only the second pass
  // replaces it with 122.
  for (bool killInside : {true, false}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore store(file);
      store.Atomically([&] {
        store.SetInt("Tickets", 122);
        // The end of a nested call must not commit by itself. In the first pass the kill comes
        // right after it, and this key must still be absent.
        store.Atomically([&] { store.SetInt("UnclaimedLevelUpReward", 0); });
        if (killInside) raise(SIGKILL);
      });
      raise(SIGKILL);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    auto store = Open();
    EXPECT_EQ(store->GetInt("Tickets"), killInside ? 100 : 122);
    EXPECT_EQ(store->HasKey("UnclaimedLevelUpReward"), !killInside);
  }
}

TEST_F(SettingsStoreTest, PrefsUseMemoryUntilAFileIsOpened) {
  // Prefs keeps one static store for the whole process, so the test sets the memory store at its
  // start and goes back to it at the end.
  Prefs::UseMemoryStore();
  EXPECT_FALSE(Prefs::store().persistent());
  EXPECT_EQ(Prefs::GetInt("FreeSpins", 2), 2);
  Prefs::SetInt("FreeSpins", 1);
  EXPECT_EQ(Prefs::GetInt("FreeSpins", 2), 1);

  Prefs::Open(file);
  EXPECT_TRUE(Prefs::store().persistent());
  // Opening a file replaces the memory store and does not carry its values over.
  EXPECT_FALSE(Prefs::HasKey("FreeSpins"));
  Prefs::SetFloat("CurMultiplier", 1.1f);
  Prefs::SetString("PrevLoginTime", "5250769109127387904");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  Prefs::Open(file);  // a restart of the app
  EXPECT_EQ(Prefs::GetFloat("CurMultiplier", 1), 1.1f);
  EXPECT_EQ(Prefs::GetString("PrevLoginTime"), "5250769109127387904");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("CurMultiplier"));
  Prefs::UseMemoryStore();
  // Reads the file with a store of its own after Prefs has let go of it, to show that DeleteAll
  // was saved.
  EXPECT_EQ(SettingsStore(file).GetFloat("CurMultiplier", -1), -1.0f);
}

}  // namespace
