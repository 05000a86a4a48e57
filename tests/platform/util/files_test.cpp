#include "platform/util/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/util/log.h"
#include "platform/util/temp_env.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    log::SetQuiet(true);
    // These are cleared so that the settings of the machine running the tests can't change the
    // expected folders.
    for (const char* name : {"HUB_DATA_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.Clear(name);
    env.Set("HOME", (tmp.path() / "home").string());
  }
  ~FilesTest() override {
    // The body runs before the members are destroyed, so the log file is let go while the
    // temporary folder still exists.
    files::SetDataDir({});
    log::SetFile("");
  }
  test::TempDir tmp;
  test::ScopedEnv env;
};

TEST_F(FilesTest, FolderRules) {
  const fs::path home = tmp.path() / "home";
  EXPECT_EQ(files::DataDir(), home / ".local/share/game-hub");
  EXPECT_EQ(files::CacheDir(), home / ".cache/game-hub");

  env.Set("XDG_DATA_HOME", (tmp.path() / "xdata").string());
  env.Set("XDG_CACHE_HOME", (tmp.path() / "xcache").string());
  EXPECT_EQ(files::DataDir(), tmp.path() / "xdata/game-hub");
  EXPECT_EQ(files::CacheDir(), tmp.path() / "xcache/game-hub");

  // Earlier settings stay in place as each stronger one is added, so every step shows which wins.
  // From here on the cache moves into the data folder and XDG_CACHE_HOME no longer counts.
  env.Set("HUB_DATA_DIR", (tmp.path() / "envdata").string());
  EXPECT_EQ(files::DataDir(), tmp.path() / "envdata");
  EXPECT_EQ(files::CacheDir(), tmp.path() / "envdata/cache");

  files::SetDataDir(tmp.path() / "option");
  EXPECT_EQ(files::DataDir(), tmp.path() / "option");
  EXPECT_EQ(files::CacheDir(), tmp.path() / "option/cache");

  for (const char* made : {".local/share/game-hub", ".cache/game-hub"})
    EXPECT_TRUE(fs::is_directory(home / made)) << made;
  for (const char* made : {"xdata/game-hub", "xcache/game-hub", "envdata/cache", "option/cache"})
    EXPECT_TRUE(fs::is_directory(tmp.path() / made)) << made;
}

TEST_F(FilesTest, WriteReplacesWholeFileAndReadsBack) {
  const fs::path file = tmp.path() / "pic.png";
  EXPECT_FALSE(files::ReadBytes(file));
  ASSERT_TRUE(files::WriteBytes(file, ToBytes("first, longer content")));
  ASSERT_TRUE(files::WriteBytes(file, Bytes{0, 1, 2, 255}));
  EXPECT_EQ(*files::ReadBytes(file), (Bytes{0, 1, 2, 255}));
  ASSERT_TRUE(files::WriteBytes(file, Bytes{}));
  EXPECT_EQ(*files::ReadBytes(file), Bytes{});
  // Only the file itself is left behind, no temporary.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, WriteIntoMissingFolderFailsWithWarning) {
  log::Capture capture;
  EXPECT_FALSE(files::WriteBytes(tmp.path() / "missing" / "x.bin", ToBytes("x")));
  EXPECT_TRUE(capture.Contains("cannot write"));
  // A write doesn't create parent folders, so the caller has to make sure they exist.
  EXPECT_FALSE(fs::exists(tmp.path() / "missing"));
}

TEST_F(FilesTest, ReadsOnlyRegularFilesWithinTheLimitAndSaysWhy) {
  const fs::path file = tmp.path() / "config";
  ASSERT_TRUE(files::WriteBytes(file, ToBytes("12345")));
  EXPECT_EQ(*files::ReadBytes(file, 5), ToBytes("12345"));
  const struct {
    fs::path path;
    size_t limit;
    const char* why;
  } refused[] = {{file, 4, "is larger than 4 bytes"},
                 {tmp.path(), files::kMaxReadBytes, "is a folder"},
                 {"/dev/null", files::kMaxReadBytes, "is not a regular file"},
                 {tmp.path() / "none", files::kMaxReadBytes, "does not exist"}};
  for (const auto& r : refused) {
    auto read = files::ReadBytes(r.path, r.limit);
    ASSERT_FALSE(read) << r.path;
    EXPECT_EQ(read.error(), r.why) << r.path;
  }
  // Writing never replaces what is not a plain file.
  log::Capture capture;
  EXPECT_FALSE(files::WriteBytes(tmp.path(), ToBytes("x")));
  EXPECT_TRUE(fs::is_directory(tmp.path()));
  EXPECT_TRUE(capture.Contains("it is not a regular file"));
}

TEST_F(FilesTest, LogFileGoesToTheDataFolder) {
  files::SetDataDir(tmp.path() / "data");
  ASSERT_TRUE(files::OpenLogFile());
  EXPECT_EQ(log::filePath(), (tmp.path() / "data/hub.log").string());
  log::Info("hello file");
  log::Warning("careful");
  std::ifstream in(tmp.path() / "data/hub.log");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each line: its UTC time to the millisecond, its level, the text.
  static const std::regex lines(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z) info hello file\n)"
                                R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z warning careful\n)");
  EXPECT_TRUE(std::regex_match(all, lines)) << all;

  log::Capture capture;
  ASSERT_TRUE(files::WriteBytes(tmp.path() / "a-file", ToBytes("x")));
  EXPECT_FALSE(log::SetFile((tmp.path() / "a-file/hub.log").string()));
  EXPECT_TRUE(capture.Contains("cannot open the log file"));
  EXPECT_EQ(log::filePath(), "");
}

// However long the app runs, the log stays bounded: it moves to hub.1.log, then hub.2.log, and
// the oldest goes.
TEST_F(FilesTest, TheLogRotatesBySizeKeepingThreeFiles) {
  files::SetDataDir(tmp.path());
  ASSERT_TRUE(files::OpenLogFile());
  const std::string text(200, 'x');
  for (int i = 0; i < 20000; ++i) log::Info(text);  // about 4.5 MB written
  log::SetFile("");
  uintmax_t total = 0;
  for (const char* name : {"hub.log", "hub.1.log", "hub.2.log"}) {
    ASSERT_TRUE(fs::exists(tmp.path() / name)) << name;
    total += fs::file_size(tmp.path() / name);
  }
  EXPECT_FALSE(fs::exists(tmp.path() / "hub.3.log"));
  EXPECT_LE(total, 3u << 20);
}

}  // namespace
