/*
 * Checks Resample on tiny pictures whose expected colours can be worked out by hand, and on a
 * rounded rectangle for stretching with a border.
 */
#include "platform/render/resample.h"

#include <gtest/gtest.h>

#include "platform/render/art.h"

namespace platform {
namespace {

TEST(Resample, KeepsPlainColoursAtAnySize) {
  Picture p(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      p.SetPixel(x, y, x < 2 ? Color::Hex(0xFF0000) : Color::Hex(0x0000FF));
  // Each target pixel covers a 2x2 block of one colour, so no mixing is allowed: (0, 1) covers x 0
  // to 1, y 2 to 3, all red.
  auto down = Resample(p, 2, 2);
  EXPECT_EQ(down->GetPixel(0, 1), Color::Hex(0xFF0000));
  EXPECT_EQ(down->GetPixel(1, 0), Color::Hex(0x0000FF));
  auto up = Resample(p, 16, 8);
  EXPECT_EQ(up->GetPixel(0, 0), Color::Hex(0xFF0000));
  EXPECT_EQ(up->GetPixel(15, 7), Color::Hex(0x0000FF));
  EXPECT_EQ(up->width(), 16);
}

TEST(Resample, TransparentNeighboursDoNotDarkenEdges) {
  Picture p(2, 1);
  p.SetPixel(0, 0, Color::White());
  p.SetPixel(1, 0, Color::Black().WithAlpha(0));
  // Colour is weighted by alpha: red is (1*1 + 0*0) / (1 + 0) = 1, while alpha is (1 + 0) / 2 =
  // 0.5.
  Color half = Resample(p, 1, 1)->GetPixel(0, 0);
  EXPECT_NEAR(half.r, 1, 1e-6f);  // premultiplied: the clear pixel adds no black
  EXPECT_NEAR(half.a, 0.5f, 0.01f);
}

TEST(Resample, SlicedKeepsCornersAndStretchesTheMiddle) {
  PictureRef rr = art::RoundedRect(16);  // 34 px, border 17
  PictureBorder border{17, 17, 17, 17};
  // The borders use up the source, 17 + 17 = 34, so the stretched middle has to come from the
  // pixels at the seam.
  auto big = Resample(*rr, 200, 100, &border);
  EXPECT_EQ(big->GetPixel(0, 0), rr->GetPixel(0, 0)) << "corner unchanged";
  EXPECT_EQ(big->GetPixel(199, 99), rr->GetPixel(33, 33));
  EXPECT_EQ(big->GetPixel(100, 50), Color::White());
  EXPECT_EQ(big->GetPixel(100, 0), rr->GetPixel(17, 0)) << "top edge stretched along";
}

TEST(Resample, CropsAPart) {
  Picture p(4, 2);
  p.SetPixel(3, 1, Color::Hex(0x00FF00));
  auto part = Resample(p, 2, 2, nullptr, 3, 1, 1, 1);
  EXPECT_EQ(part->GetPixel(1, 1), Color::Hex(0x00FF00));
}

}  // namespace
}  // namespace platform
