// Pictures painted by a game's own shader: orientation, size, pivot and the soft edge.
#include "platform/render/art.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ShadedArt, PaintsPixelCentresWithYUpFromTheBottomLeft) {
  // Red in the bottom-left quarter only.
  PictureRef pic = art::Shaded(4, 2, "test", {0.5f, 0}, [](Vec2 p) {
    return p.x < 2 && p.y < 1 ? Color(1, 0, 0, 1) : Color::Clear();
  });
  EXPECT_EQ(pic->width(), 4);
  EXPECT_EQ(pic->height(), 2);
  EXPECT_EQ(pic->name(), "test");
  EXPECT_EQ(pic->pivot, (Vec2{0.5f, 0}));
  // Row 0 of a picture is its top row.
  EXPECT_EQ(pic->GetPixel(0, 1), Color(1, 0, 0, 1));
  EXPECT_EQ(pic->GetPixel(1, 1), Color(1, 0, 0, 1));
  EXPECT_EQ(pic->GetPixel(0, 0).a, 0);
  EXPECT_EQ(pic->GetPixel(2, 1).a, 0);
}

TEST(ShadedArt, CoverageFadesOverOnePixelAtTheEdge) {
  const struct {
    float distance, coverage;
  } cases[] = {{-3, 1}, {-0.5f, 1}, {0, 0.5f}, {0.25f, 0.25f}, {0.5f, 0}, {4, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(art::Coverage(c.distance), c.coverage) << c.distance;
}

TEST(ShadedArt, BlendPaintsTheTopColourByItsCoverage) {
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  EXPECT_EQ(art::Blend(red, blue, 1), blue);
  EXPECT_EQ(art::Blend(red, blue, 0), red);
  EXPECT_EQ(art::Blend(red, blue, 0.25f), Color(0.75f, 0, 0.25f, 1));
  EXPECT_EQ(art::Blend(Color::Clear(), blue, 0.5f), blue.WithAlpha(0.5f)) << "no dark fringe";
}

}  // namespace
