// The window on a laptop's 1366 x 768 screen (Xvfb, with X11 as the video driver): it opens as
// large as fits with its top on screen, keeps 9:16, and comes back where the player left it
// unless that place is no longer on the screen.
#include <signal.h>

#include <chrono>
#include <regex>
#include <thread>

#include "tests/app/hub_runner.h"

namespace {

namespace fs = std::filesystem;

class WindowTest : public test::HubTest {
 protected:
  WindowTest() {
    if (std::system("command -v Xvfb >/dev/null") != 0) return;
    display = ":" + std::to_string(200 + ::getpid() % 500);
    xvfb = ::fork();
    if (xvfb == 0) {
      // Bounded: the server goes after a minute even if the test dies without stopping it.
      ::execlp("timeout", "timeout", "60", "Xvfb", display.c_str(), "-screen", "0", "1366x768x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    const fs::path socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 100 && !fs::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~WindowTest() override {
    if (xvfb > 0) ::kill(xvfb, SIGTERM), ::waitpid(xvfb, nullptr, 0);
  }
  // The window's place as the hub last logged it on opening ("WxH at X,Y"), or "".
  std::string OpenedPlace() {
    // Under the sanitizers, the system libraries that X11 video loads keep a little memory.
    const std::string environment = "SDL_VIDEODRIVER=x11 DISPLAY=" + display +
                                    " LSAN_OPTIONS=suppressions=" + HUB_SOURCE_DIR +
                                    "/tests/app/lsan_suppressions.txt";
    EXPECT_EQ(Hub("--scene 1 --frames 5", environment), 0) << errors;
    std::ifstream in(dir / "data" / "hub.log");
    std::string log{std::istreambuf_iterator<char>(in), {}};
    static const std::regex opened("Window ([0-9]+x[0-9]+ at -?[0-9]+,-?[0-9]+)");
    std::string last;
    for (std::sregex_iterator m(log.begin(), log.end(), opened), end; m != end; ++m)
      last = (*m)[1].str();
    return last;
  }
  void Remember(const std::string& place) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "window.txt") << place;
  }
  std::string display;
  pid_t xvfb = -1;
};

TEST_F(WindowTest, OpensAsLargeAsTheScreenAllowsAndWhereThePlayerLeftIt) {
  if (xvfb < 0) GTEST_SKIP() << "no Xvfb (scripts/deps installs it)";
  // 768 less the title bar's 32: 414 x 736, centred, the title bar's room above it on screen.
  EXPECT_EQ(OpenedPlace(), "414x736 at 476,32");
  const struct {
    std::string remembered, opened;
  } cases[] = {
      {"100 60 360 640\n", "360x640 at 100,60"},    // on the screen: kept
      {"3000 200 360 640\n", "414x736 at 476,32"},  // a screen no longer there: fitted
      {"0 0 540 960\n", "414x736 at 476,32"},       // taller than this screen: fitted
      {"garbage\n", "414x736 at 476,32"},
  };
  for (const auto& c : cases) {
    Remember(c.remembered);
    EXPECT_EQ(OpenedPlace(), c.opened) << c.remembered;
  }
}

}  // namespace
