// A window frame that repeats the last one is not drawn again; any change draws it, within the
// changed rectangle when that is small.
#include "platform/render/draw_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/rgb_image.h"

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

// Frames of a backdrop, a small quad (moved, recoloured or given another picture) and a clipped
// strip: the second frame, drawn within its changed rectangle over the first, shows what a
// screen that draws it whole shows.
TEST_F(KeptFrameTest, ASmallChangeDrawnInItsRegionLooksAsIfDrawnWhole) {
  struct Look {
    Vec2 at{10, 10};
    Color color = Color::Hex(0xFFCC00);
    int picture = 0;  // 0: none, else which of two
    float stripX = 30;
  };
  Picture first(4, 4), second(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      first.SetPixel(x, y, Color::Hex(0x20A0F0));
      second.SetPixel(x, y, (x + y) % 2 ? Color::White() : Color::Hex(0xE02020));
    }
  const PixelSize size{96, 96};
  auto draw = [&](DrawContext& ctx, const Look& look) {
    ctx.BeginFrame(size, true);
    ctx.Clear(Color::Hex(0x101820));
    Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Vec2 backdrop[4] = {{4, 4}, {92, 4}, {92, 92}, {4, 92}};
    ctx.Quad(nullptr, backdrop, uvs, Color::Hex(0x304050));
    Vec2 quad[4] = {look.at, look.at + Vec2{9.5f, 0}, look.at + Vec2{9.5f, 9.5f},
                    look.at + Vec2{0, 9.5f}};
    const Picture* picture = look.picture == 1 ? &first : look.picture == 2 ? &second : nullptr;
    ctx.Quad(picture ? ctx.TextureOf(*picture) : nullptr, quad, uvs, look.color);
    ScreenRect clip{20, 60, 40, 12};
    ctx.SetClip(&clip);
    Vec2 strip[4] = {
        {look.stripX, 50}, {look.stripX + 30, 50}, {look.stripX + 30, 80}, {look.stripX, 80}};
    ctx.Quad(nullptr, strip, uvs, Color::Hex(0x80FF80).WithAlpha(0.7f));
    ctx.SetClip(nullptr);
    ctx.EndFrame();
  };
  const struct {
    const char* change;
    std::function<void(Look&)> apply;
  } cases[] = {
      {"the quad moved",
       [](Look& l) {
         l.at = {14.5f, 12};
       }},
      {"the quad recoloured", [](Look& l) { l.color = Color::Hex(0x00FF88); }},
      {"the quad given a picture", [](Look& l) { l.picture = 2; }},
      {"the clipped strip moved", [](Look& l) { l.stripX = 36; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Look before, after;
    before.picture = 1;
    after.picture = 1;
    c.apply(after);
    OffscreenDisplay changed{size}, whole{size};
    DrawContext changedCtx{changed.renderer()}, wholeCtx{whole.renderer()};
    draw(changedCtx, before);
    draw(changedCtx, after);
    draw(wholeCtx, after);
    RgbImage a, b;
    ASSERT_TRUE(changed.ReadPixels(a));
    ASSERT_TRUE(whole.ReadPixels(b));
    EXPECT_EQ(a.rgb, b.rgb);
  }
}

}  // namespace
}  // namespace platform
