// The executables' command lines: --version, --help and an unknown option, the same way for each.
#include "platform/util/version.h"
#include "tests/app/hub_runner.h"

namespace {

class OptionsTest : public test::HubTest {};

TEST_F(OptionsTest, EachExecutableTellsItsVersionOptionsAndSettings) {
  const struct {
    std::string program, option, setting;
  } cases[] = {
      {"hub", "--data-dir", "HUB_SMTP_PASSWORD"},
      {"hub-desk", "request", "HUB_MONEY_KEY"},
      {"hub-relay", "--web", "HUB_RELAY_STORE"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Run(c.program, "--version"), 0) << c.program << err;
    EXPECT_EQ(out, c.program + " " + platform::Version() + "\n");

    ASSERT_EQ(Run(c.program, "--help"), 0) << c.program << err;
    for (const std::string& text : {c.option, c.setting, std::string("--version")})
      EXPECT_NE(out.find(text), std::string::npos) << c.program << " --help lacks " << text;

    EXPECT_EQ(Run(c.program, "--no-such-option"), 2) << c.program;
    EXPECT_TRUE(out.empty()) << c.program;
    EXPECT_NE(err.find("--no-such-option"), std::string::npos) << err;
    EXPECT_NE(err.find("Run '" + c.program + " --help'"), std::string::npos) << err;
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 3) << "a short answer: " << err;
  }
}

}  // namespace
