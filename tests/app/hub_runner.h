#pragma once
// Runs the built hub binary headless with its own data folder, for end-to-end tests.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/reference_picture.h"
#include "platform/files/png.h"
#include "platform/util/log.h"

namespace test {
namespace fs = std::filesystem;

// A file of the source tree (a script kept beside its test), as text.
inline std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(HUB_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A whole file as text; "" when it cannot be read.
inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

class HubTest : public ::testing::Test {
 protected:
  HubTest() {
    platform::log::SetQuiet(true);
    fs::create_directories(dir);
  }
  ~HubTest() override { fs::remove_all(dir); }

  // Runs the hub with `args`; returns its exit code (124 when it ran out of time) and keeps its
  // error output in `errors`.
  int Hub(const std::string& args, const std::string& environment = "") {
    // Bounded in time: a run that hangs fails its test instead of stalling the suite.
    std::string cmd = environment + " timeout 240 " + std::string(HUB_BINARY_DIR) +
                      "/app/hub --data-dir " + (dir / "data").string() + " " + args +
                      " >/dev/null 2>" + (dir / "stderr.txt").string();
    int status = std::system(cmd.c_str());
    std::ifstream in(dir / "stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    errors = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs app/`program` (hub-desk, hub-sim, hub-relay...) with `args`, bounded in time; returns the
  // exit code, with standard output in `out` and errors in `err`.
  int Run(const std::string& program, const std::string& args,
          const std::string& environment = "") {
    std::string cmd = environment + " timeout 60 " + std::string(HUB_BINARY_DIR) + "/app/" +
                      program + " " + args + " >" + (dir / "out.txt").string() + " 2>" +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    out = ReadFile(dir / "out.txt");
    err = ReadFile(dir / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Script(const std::string& text) {
    std::string path = (dir / "script.txt").string();
    std::ofstream(path) << text;
    return path;
  }
  // A 540 x 960 screenshot that matches the reference picture `reference` (reference_picture.h).
  static void ExpectPicture(const fs::path& path, const std::string& reference) {
    ASSERT_TRUE(fs::exists(path)) << path;
    platform::PictureRef pic = platform::Png::Load(path.string());
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), 540);
    EXPECT_EQ(pic->height(), 960);
    ExpectLikeReference(path, reference);
  }

  fs::path dir =
      fs::temp_directory_path() /
      ("hub_e2e_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
       "_" + std::to_string(::getpid()));
  std::string errors;
  std::string out, err;  // of the last Run
};

}  // namespace test
