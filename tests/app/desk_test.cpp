// hub-desk from the command line: money texts both ways, its help, and a refusal without a key.
#include "tests/app/hub_runner.h"

namespace {

class DeskTest : public test::HubTest {
 protected:
  // Runs hub-desk with `args`; returns the exit code, with standard output in `out` and errors
  // in `err`.
  int Desk(const std::string& args, const std::string& environment = "") {
    std::string cmd = environment + " " + std::string(HUB_BINARY_DIR) + "/app/hub-desk " + args +
                      " >" + (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    out = Read("out.txt");
    err = Read("err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir / name);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string out, err;
};

TEST_F(DeskTest, EncodesAndDecodesMoneyTexts) {
  ASSERT_EQ(Desk("money encode 12.5"), 0) << err;
  std::string text = out.substr(0, out.find('\n'));
  EXPECT_EQ(text.size(), 24u) << "one AES block in Base64";
  ASSERT_EQ(Desk("money decode " + text), 0) << err;
  EXPECT_EQ(out, "12.5\n");
  EXPECT_EQ(Desk("money decode not-a-money-text"), 1);
  EXPECT_EQ(Desk("money encode lots"), 2);
}

TEST_F(DeskTest, ExplainsEachVerbAndRefusesWithoutTheKeyNeverShowingIt) {
  ASSERT_EQ(Desk("--help"), 0);
  for (const char* verb : {"money decode", "money encode", "request"})
    EXPECT_NE(out.find(verb), std::string::npos) << verb;
  EXPECT_EQ(Desk("spend it all"), 2);
  EXPECT_NE(err.find("Usage"), std::string::npos);

  const std::string key = std::getenv("HUB_MONEY_KEY");
  ASSERT_EQ(Desk("money encode 12.5", "HUB_MONEY_KEY=short"), 2);
  EXPECT_NE(err.find("HUB_MONEY_KEY"), std::string::npos);
  EXPECT_EQ(err.find("short"), std::string::npos);
  ASSERT_EQ(Desk("money encode 12.5"), 0);
  EXPECT_EQ((out + err).find(key), std::string::npos);
}

}  // namespace
