/*
 * Checks that text files are found by name in one folder, either the one found by default or one
 * given to SetFolder. That folder is static state, so the fixture resets the app's statics on both
 * sides of each test.
 */
#include "platform/resources/text_resources.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class TextResourcesTest : public ::testing::Test {
 protected:
  TextResourcesTest() {
    log::SetQuiet(true);
    ResetAppStatics();
  }
  ~TextResourcesTest() override { ResetAppStatics(); }
};

TEST_F(TextResourcesTest, FindsTheFolderBesideTheExecutableNotTheWorkingDirectory) {
  auto before = fs::current_path();
  fs::current_path(fs::temp_directory_path());
  std::string folder = TextResources::folder();
  // Restored before the first assertion, because a failing ASSERT leaves the test at once and
  // would strand later tests in the temporary folder.
  fs::current_path(before);
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::exists(fs::path(folder) / "demo-tips.txt"));
  auto lines = TextResources::LoadLines("demo-tips");
  ASSERT_FALSE(lines.empty());
  EXPECT_FALSE(lines.front().empty());
}

TEST_F(TextResourcesTest, LoadsByNameWithOrWithoutExtension) {
  fs::path dir = fs::temp_directory_path() / ("hub_text_resources_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "last-names.txt", std::ios::binary) << "Smith\r\nJones\n\nBrown\n";
  std::ofstream(dir / "questions.json") << "[]";
  TextResources::SetFolder(dir.string());

  // Both CRLF and LF end a line, the blank line inside is kept, and the final newline adds no
  // empty line.
  EXPECT_EQ(TextResources::LoadLines("last-names"),
            (std::vector<std::string>{"Smith", "Jones", "", "Brown"}));
  EXPECT_EQ(TextResources::Load("questions"), "[]");
  EXPECT_EQ(TextResources::Load("last-names.txt")->substr(0, 5), "Smith");

  log::Capture capture;
  EXPECT_FALSE(TextResources::Load("missing"));
  EXPECT_FALSE(TextResources::Load("../etc/passwd"));
  EXPECT_TRUE(TextResources::LoadLines("missing").empty());
  // Two Load calls and one LoadLines call, one message each; the path leading out of the folder is
  // answered like a missing name.
  EXPECT_EQ(capture.Count("No text resource"), 3);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
