// The install: `cmake --install` into a temporary prefix lays out bin/, share/game-hub/, the
// desktop entry and the icon; the installed hub runs from another folder and finds its
// resources; `cpack -G DEB` makes a package that depends on the libraries opened at run time.
#include "tests/app/hub_runner.h"

namespace {

namespace fs = std::filesystem;
using InstallTest = test::HubTest;

// Runs `command` (bounded in time), its output kept in `log`; its exit code.
int Shell(const std::string& command, const fs::path& log) {
  const std::string bounded = "timeout 240 sh -c '" + command + "' >" + log.string() + " 2>&1";
  int status = std::system(bounded.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(InstallTest, TheInstalledAppRunsFromAnywhereAndThePackageNamesItsLibraries) {
  const fs::path prefix = dir / "prefix", log = dir / "log.txt";
  ASSERT_EQ(
      Shell("cmake --install " + std::string(HUB_BINARY_DIR) + " --prefix " + prefix.string(), log),
      0)
      << test::ReadFile(log);
  for (const char* file :
       {"bin/hub", "bin/hub-desk", "bin/hub-sim", "share/game-hub/last-names",
        "share/game-hub/trivia-questions.json", "share/applications/game-hub.desktop",
        "share/icons/hicolor/scalable/apps/game-hub.svg"})
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  EXPECT_FALSE(fs::exists(prefix / "resources"));

  // From the root folder, far from the build tree: the start checks the surnames it reads.
  EXPECT_EQ(Shell("cd / && " + (prefix / "bin/hub").string() + " --headless --fast --frames 30 " +
                      "--data-dir " + (dir / "data").string(),
                  log),
            0)
      << test::ReadFile(log);
  EXPECT_NE(test::ReadFile(dir / "data" / "hub.log").find("Game Hub "), std::string::npos);

  ASSERT_EQ(Shell("cpack -G DEB --config " + std::string(HUB_BINARY_DIR) +
                      "/CPackConfig.cmake -B " + (dir / "package").string(),
                  log),
            0)
      << test::ReadFile(log);
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(dir / "package"))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << test::ReadFile(log);
  ASSERT_EQ(Shell("dpkg-deb -f " + deb.string() + " Depends", log), 0);
  const std::string depends = test::ReadFile(log);
  for (const char* library : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libcurl4", "libsqlite3"})
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
}

}  // namespace
