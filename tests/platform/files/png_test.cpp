#include "platform/files/png.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/files/screen_capture.h"
#include "platform/ui/ui_factory.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class PngTest : public test::EngineTest {
 protected:
  // Tests run in parallel processes: each gets a folder of its own.
  fs::path dir = fs::temp_directory_path() / ("hub_png_test_" + std::to_string(::getpid()));
  PngTest() { fs::create_directories(dir); }
  ~PngTest() override { fs::remove_all(dir); }
};

TEST_F(PngTest, SavedFramesDecodeToTheSamePixels) {
  RgbImage img{3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90}};
  std::string path = (dir / "a.png").string();
  ASSERT_TRUE(Png::Save(img, path));
  PictureRef pic = Png::Load(path);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 3);
  EXPECT_EQ(pic->height(), 2);
  EXPECT_EQ(pic->GetPixel(1, 0), Color::Hex(0x00FF00));
  EXPECT_EQ(pic->GetPixel(2, 1), Color::Hex(0x46505A));
}

TEST_F(PngTest, BadFilesGiveNothingAndALogLine) {
  std::ofstream(dir / "bad.png") << "not a picture";
  log::Capture capture;
  EXPECT_FALSE(Png::Load((dir / "bad.png").string()));
  EXPECT_FALSE(Png::Load((dir / "missing.png").string()));
  EXPECT_FALSE(Png::Save({}, (dir / "empty.png").string()));
  EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(PngTest, ScreenCaptureWorksWithoutADisplay) {
  Canvas& canvas = ui::CreateCanvas("Ui");
  ui::Fill(ui::CreateImage("Bg", canvas.gameObject(), nullptr, Color::Hex(0x336699)).gameObject());
  Frames(1);
  std::string path = ScreenCapture::CaptureToFolder((dir / "cache").string());
  ASSERT_EQ(path, (dir / "cache" / "sharedImage.png").string());
  PictureRef pic = Png::Load(path);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width(), 540);
  EXPECT_EQ(pic->height(), 960);
  EXPECT_EQ(pic->GetPixel(270, 480), Color::Hex(0x336699));
}

}  // namespace
}  // namespace platform
