// End to end: the bottom ad banner covers nothing of the hub or a game. The banner's strip (its
// 150 design units at the bottom, whatever the window's aspect) must show only a plain
// background beside the banner: any world object or widget reaching into it breaks a row's
// single colour in the screenshot.
#include <cmath>
#include <cstdlib>

#include "app/hub_runner.h"

namespace {
using BannerStripTest = test::HubTest;

struct Window {
  int width, height;
};

// The first pixel of the strip that differs from its row's colour, "" when there is none.
std::string FindSomethingInTheStrip(const platform::Picture& shot) {
  const float scale = std::min(shot.width() / 1080.0f, shot.height() / 1920.0f);
  const int strip = int(std::floor(150 * scale));
  // The banner itself (960 units wide, centred) with a margin for its rounded corners.
  const float bannerLeft = shot.width() / 2.0f - (480 + 8) * scale;
  const float bannerRight = shot.width() / 2.0f + (480 + 8) * scale;
  const auto& bytes = shot.bytes();
  auto channel = [&](int x, int row, int c) {
    return int(bytes[(size_t(row) * shot.width() + x) * 4 + c]);
  };
  for (int y = 0; y < strip; ++y) {
    const int row = shot.height() - 1 - y;
    for (int x = 1; x < shot.width(); ++x) {
      if (x >= bannerLeft && x <= bannerRight) continue;
      for (int c = 0; c < 3; ++c)
        if (std::abs(channel(x, row, c) - channel(0, row, c)) > 3)
          return "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                 ") from the bottom-left differs from its row";
    }
  }
  return "";
}

TEST_F(BannerStripTest, NothingOfTheHubOrAGameIsUnderTheBanner) {
  // 1 is the hub; the game scenes from 2 on are shown while playing. Scenes not registered
  // (yet) are skipped, so each game is checked as it arrives.
  const Window windows[] = {{540, 960}, {1280, 720}};
  int checked = 0;
  for (const Window& window : windows) {
    for (int scene = 1; scene <= 20; ++scene) {
      std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
      SCOPED_TRACE("scene " + std::to_string(scene) + " at " + size);
      std::string shot = (dir / ("strip_" + std::to_string(scene) + "_" + size + ".png")).string();
      std::string play = scene == 1 ? "" : "tap PlayGameFunc\n";
      std::string script = "frames 3\n" + play + "frames 30\nscreenshot " + shot + "\n";
      int code = Hub("--headless --fast --scene " + std::to_string(scene) + " --size " + size +
                     " --script " + Script(script));
      if (errors.find("there is no scene") != std::string::npos) continue;
      ASSERT_EQ(code, 0) << errors;
      platform::PictureRef picture = platform::Png::Load(shot);
      ASSERT_TRUE(picture);
      ASSERT_EQ(picture->width(), window.width);
      EXPECT_EQ(FindSomethingInTheStrip(*picture), "");
      ++checked;
    }
  }
  EXPECT_GE(checked, 2 * 9);  // the hub and scenes 2 to 9 at least
}

}  // namespace
