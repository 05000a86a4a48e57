// A window frame that repeats the last one is not drawn again; any change draws it.
#include "platform/render/draw_context.h"

#include <gtest/gtest.h>

#include "platform/render/offscreen_display.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

class KeptFrameTest : public test::EngineTest {
 protected:
  // One frame: a clear and a quad of `color`, with `picture` when given.
  bool Frame(Color color, const Picture* picture = nullptr) {
    ctx.BeginFrame(size, true);
    ctx.Clear(Color::Black());
    Vec2 corners[4] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ctx.Quad(picture ? ctx.TextureOf(*picture) : nullptr, corners, uvs, color);
    ctx.EndFrame();
    return ctx.keptLastFrame();
  }
  PixelSize size{64, 64};
  OffscreenDisplay display{size};
  DrawContext ctx{display.renderer()};
};

TEST_F(KeptFrameTest, RepeatsAreKeptChangesAreDrawn) {
  EXPECT_FALSE(Frame(Color::White()));
  EXPECT_TRUE(Frame(Color::White()));
  EXPECT_FALSE(Frame(Color::Hex(0xFF0000)));  // a vertex colour changed
  EXPECT_TRUE(Frame(Color::Hex(0xFF0000)));

  Picture picture(4, 4);
  EXPECT_FALSE(Frame(Color::White(), &picture));  // a texture was made
  EXPECT_TRUE(Frame(Color::White(), &picture));
  picture.SetPixel(0, 0, Color::Hex(0x00FF00));
  picture.MarkChanged();
  EXPECT_FALSE(Frame(Color::White(), &picture));  // its pixels changed
}

TEST_F(KeptFrameTest, AStillScreenIsRedrawnNowAndThen) {
  Frame(Color::White());
  int drawn = 0;
  for (int i = 0; i < 90; ++i) drawn += !Frame(Color::White());
  EXPECT_GE(drawn, 2);
  EXPECT_LE(drawn, 4);
}

TEST_F(KeptFrameTest, OffscreenFramesAreAlwaysDrawn) {
  for (int i = 0; i < 3; ++i) {
    ctx.BeginFrame(size);
    ctx.Clear(Color::Black());
    ctx.EndFrame();
    EXPECT_FALSE(ctx.keptLastFrame());
  }
}

}  // namespace
}  // namespace platform
