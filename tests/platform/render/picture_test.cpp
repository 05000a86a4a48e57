#include "platform/render/picture.h"

#include <gtest/gtest.h>

#include "platform/render/art.h"

using namespace platform;

namespace {

TEST(PictureTest, PaintsOnFirstUseOnce) {
  int paints = 0;
  Picture pic(4, 2, "lazy", [&](Picture& p) {
    ++paints;
    p.SetPixel(1, 1, Color::White());
  });
  EXPECT_EQ(pic.width(), 4);
  EXPECT_FALSE(pic.painted());
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(pic.GetPixel(1, 1), Color::White());
  EXPECT_EQ(pic.GetPixel(0, 0).a, 0);
  pic.SetPixel(0, 0, Color::Black());  // a later write keeps the painted pixels
  EXPECT_EQ(pic.bytes().size(), 4u * 2 * 4);
  EXPECT_EQ(pic.GetPixel(1, 1), Color::White());
  EXPECT_EQ(paints, 1);
}

// The art is made when a picture is drawn, not when a screen asks for it; the same request
// then shares the painted picture.
TEST(PictureTest, ArtWaitsUntilItsPixelsAreNeeded) {
  PictureRef ticket = art::TicketIcon();
  PictureRef shadow = art::SoftShadow(17, 9);
  EXPECT_FALSE(shadow->painted());
  EXPECT_EQ(shadow->border.left, 17 + 9);  // layout needs no pixels
  EXPECT_EQ(shadow->sliceCentreColor(), Color::White());
  EXPECT_TRUE(shadow->painted());
  EXPECT_GT(ticket->GetPixel(80, 56).a, 0.9f);
  EXPECT_EQ(art::TicketIcon().get(), ticket.get());
  EXPECT_TRUE(art::TicketIcon()->painted());
}

}  // namespace
