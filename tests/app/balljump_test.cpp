// End to end: Ball Jump opened from the hub by the automation script, played to a point and to
// the lose screen.
#include "app/hub_runner.h"

namespace {
namespace fs = std::filesystem;

class BallJumpScriptTest : public test::HubTest {
 protected:
  // The play script, with its screenshot written into this test's folder.
  std::string PlayScript() {
    std::ifstream in(std::string(HUB_SOURCE_DIR) + "/tests/app/balljump_play.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    script.replace(script.find("/tmp/hub_balljump_lose.png"), 26, shot.string());
    return Script(script);
  }
  fs::path shot = dir / "lose.png";
};

TEST_F(BallJumpScriptTest, FromTheHubThroughTheStartScreenToAPointAndTheLoseScreen) {
  // The ball meets the wall at the same place in every run; only the colours differ by seed,
  // and the first bounce matches on about a third of them.
  const std::string script = PlayScript();
  int seed = 1;
  for (; seed <= 24; ++seed) {
    fs::remove_all(dir / "data");  // every run starts from a fresh data folder
    int code = Hub("--headless --fast --clock 2026-03-06T12:00:00Z --seed " + std::to_string(seed) +
                   " --script " + script);
    if (code == 0) break;
    ASSERT_EQ(code, 1) << errors;
    // Any failure but a missed first bounce is a fault.
    ASSERT_NE(errors.find("expect-text: TopUiPoints: expected \"1\", found \"0\""),
              std::string::npos)
        << "seed " << seed << ": " << errors;
  }
  ASSERT_LE(seed, 24) << "no seed scored";
  platform::PictureRef pic = platform::Png::Load(shot.string());
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 540);
}

}  // namespace
