/*
 * Writes pictures to a folder on disk, reads them back and compares single pixels, then hands the
 * loader and saver input they must refuse. The fixture owns that folder from before a test body
 * until after it, so tests share no files. The last test takes the longest path: a canvas, one
 * engine frame, a captured file, and back to pixels.
 */
#include "platform/files/png.h"
#include "platform/util/files.h"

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
  // Pixels are three bytes each, row by row: (2, 1) is pixel 1 * 3 + 2 = 5, bytes 15 to 17, which
  // are 70, 80, 90 or 0x46, 0x50, 0x5A.
  EXPECT_EQ(pic->GetPixel(2, 1), Color::Hex(0x46505A));
}

TEST_F(PngTest, BadFilesGiveNothingAndALogLine) {
  std::ofstream(dir / "bad.png") << "not a picture";
  log::Capture capture;
  EXPECT_FALSE(Png::Load((dir / "bad.png").string()));
  EXPECT_FALSE(Png::Load((dir / "missing.png").string()));
  EXPECT_FALSE(Png::Save({}, (dir / "empty.png").string()));
  // A header that claims 100000 x 100000 pixels is refused before anything is decoded.
  const uint8_t huge[] = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1a, '\n', 0,    0,
                          0,    13,  'I',  'H',  'D',  'R',  0,    1,    0x86, 0xa0,
                          0,    1,   0x86, 0xa0, 8,    6,    0,    0,    0};
  ASSERT_TRUE(files::WriteBytes(dir / "huge.png", huge));
  EXPECT_FALSE(Png::Load((dir / "huge.png").string()));
  EXPECT_TRUE(capture.Contains("100000 x 100000 is larger than 8192 pixels a side"));
  EXPECT_FALSE(Png::Load(dir.string()));
  // Five refused calls, five lines; the capture has to exist before the first of them.
  EXPECT_EQ(capture.lines().size(), 5u);
}

TEST_F(PngTest, ScreenCaptureWorksWithoutADisplay) {
  Canvas& canvas = ui::CreateCanvas("Ui");
  ui::SetRect(ui::CreateImage("Bg", canvas.gameObject(), nullptr, Color::Hex(0x336699)).gameObject(), ui::Fill());
  Frames(1);
  // Nothing here makes the cache folder, so the capture has to create it.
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
