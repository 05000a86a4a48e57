// What the drawing system puts on an offscreen screen: sprites, 3D shapes, widgets.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_factory.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

struct Rgb {
  int r, g, b;
};

class DrawingTest : public test::EngineTest {
 protected:
  DrawingTest() {
    EXPECT_TRUE(engine.Get<Graphics>().Open({DisplayMode::Offscreen, {100, 200}}));
    GameObject& o = GameObject::Create("Camera");
    o.transform().SetPosition({0, 0, -10});
    camera = &o.AddComponent<Camera>();
    camera->backgroundColor = Color::Black();
  }
  void Draw() {
    Frames(1);
    ASSERT_TRUE(engine.Get<Graphics>().Capture(image));
  }
  // Pixel at x from the left and y from the bottom.
  Rgb At(int x, int y) const {
    const uint8_t* p = &image.rgb[(size_t(image.height - 1 - y) * image.width + x) * 3];
    return {p[0], p[1], p[2]};
  }
  static PictureRef Solid(Color c) {
    auto pic = std::make_shared<Picture>(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) pic->SetPixel(x, y, c);
    return pic;
  }
  SpriteRenderer& Sprite(Color c, Vec3 at, int order = 0) {
    GameObject& o = GameObject::Create("Sprite");
    o.transform().SetPosition(at);
    auto& s = o.AddComponent<SpriteRenderer>();
    s.sprite = Solid(c);
    s.size = {2, 2};
    s.sortingOrder = order;
    return s;
  }
  Camera* camera;
  RgbImage image;
};

#define EXPECT_RGB(px, R, G, B) \
  do {                          \
    Rgb p_ = (px);              \
    EXPECT_NEAR(p_.r, R, 3);    \
    EXPECT_NEAR(p_.g, G, 3);    \
    EXPECT_NEAR(p_.b, B, 3);    \
  } while (0)

TEST_F(DrawingTest, SpritesLandWhereTheCameraMapsThem) {
  Sprite(Color::Hex(0xFF0000), {2.5f, 0, 0});  // screen (100, 100): the right edge
  Draw();
  EXPECT_EQ(image.width, 100);
  EXPECT_EQ(image.height, 200);
  EXPECT_RGB(At(95, 100), 255, 0, 0);
  EXPECT_RGB(At(70, 100), 0, 0, 0);
  EXPECT_RGB(At(95, 140), 0, 0, 0);
}

TEST_F(DrawingTest, ACameraRectKeepsTheWorldInsideItsPartOfTheScreen) {
  // The top three quarters: 150 pixels high, 15 pixels a unit, centred at y = 125.
  camera->rect = {0, 0.25f, 1, 0.75f};
  camera->backgroundColor = Color::Hex(0x000080);
  auto& floor = Sprite(Color::Hex(0xFF0000), {0, -5, 0});
  floor.size = {20, 2};  // the view's bottom edge, reaching beyond it
  Draw();
  EXPECT_RGB(At(50, 55), 255, 0, 0);   // just above the view's bottom edge
  EXPECT_RGB(At(50, 45), 0, 0, 128);   // below it: the clear colour, not the sprite
  EXPECT_RGB(At(50, 125), 0, 0, 128);  // the view's centre is the camera's
  Vec3 centre = camera->ScreenToWorldPoint({50, 125, 10});
  EXPECT_NEAR(centre.x, 0, 1e-4f);
  EXPECT_NEAR(centre.y, 0, 1e-4f);
  EXPECT_NEAR(camera->WorldToViewportPoint({0, -5, 0}).y, 0, 1e-4f);
  EXPECT_EQ(camera->pixelHeight(), 150);
}

TEST_F(DrawingTest, SortingOrderThenDepthDecideWhatIsOnTop) {
  Sprite(Color::Hex(0xFF0000), {0, 0, 0});
  Sprite(Color::Hex(0x00FF00), {0, 0, 5}, 1);  // farther, but a higher order
  Draw();
  EXPECT_RGB(At(50, 100), 0, 255, 0);

  Sprite(Color::Hex(0x0000FF), {0, 0, -1}, 1);  // same order, nearer
  Draw();
  EXPECT_RGB(At(50, 100), 0, 0, 255);
}

// Many renderers leaving at once (a scene's worth) and one switched off and on again: the rest
// still draw, and the one that came back draws once, over the others of its order.
TEST_F(DrawingTest, RenderersThatLeaveAndComeBackDrawOnce) {
  std::vector<SpriteRenderer*> crowd;
  for (int i = 0; i < 40; ++i) crowd.push_back(&Sprite(Color::Hex(0x0000FF), {-2.5f, 0, 0}));
  auto& red = Sprite(Color::Hex(0xFF0000), {0, 0, 0});
  auto& green = Sprite(Color::Hex(0x00FF00), {2.5f, 0, 0});
  for (int i = 0; i < 39; ++i) crowd[i]->SetEnabled(false);
  red.SetEnabled(false);
  red.SetEnabled(true);
  red.SetEnabled(true);
  green.transform().SetPosition({0, 0, 0});  // same order and depth as red: red came back later
  Draw();
  EXPECT_RGB(At(5, 100), 0, 0, 255);
  EXPECT_RGB(At(50, 100), 255, 0, 0);
  Destroy(red.gameObject());
  Draw();
  EXPECT_RGB(At(50, 100), 0, 255, 0);
}

TEST_F(DrawingTest, BoxesDrawTheirLitFrontFacesNearestLast) {
  camera->orthographic = false;
  auto box = [&](Color c, Vec3 at, float size) {
    GameObject& o = GameObject::Create("Box");
    o.transform().SetPosition(at);
    auto& m = o.AddComponent<MeshRenderer>();
    m.mesh = Mesh::Box({size, size, size});
    m.material.color = c;
  };
  box(Color::Hex(0xFF0000), {0, 0, -4}, 1);  // nearer, made first
  box(Color::Hex(0x0000FF), {0, 0, 0}, 3);
  Draw();
  // The face towards the camera (normal -z) gets ambient + diffuse of the default light.
  auto& g = engine.Get<Graphics>();
  float level =
      g.ambientLight + (1 - g.ambientLight) * Vec3::Dot({0, 0, -1}, -g.lightDirection.Normalized());
  EXPECT_RGB(At(50, 100), int(255 * level + 0.5f), 0, 0);
  EXPECT_RGB(At(50, 100 + 22), 0, 0, int(255 * level + 0.5f));  // only the big box out there
}

TEST_F(DrawingTest, WidgetsDrawOverTheWorldWithGroupAlphaAndFill) {
  Sprite(Color::Hex(0xFF0000), {0, 0, 0});
  Canvas& canvas = ui::CreateCanvas("Ui");
  Image& img = ui::CreateImage("Half", canvas.gameObject(), nullptr, Color::Hex(0x00FF00));
  ui::SetRect(img.gameObject(), ui::Fill());
  img.type = Image::Type::Filled;
  img.SetFillAmount(0.5f);
  Draw();
  EXPECT_RGB(At(25, 100), 0, 255, 0);
  EXPECT_RGB(At(75, 20), 0, 0, 0);

  auto& group = img.gameObject().AddComponent<CanvasGroup>();
  group.SetAlpha(0);
  Draw();
  EXPECT_RGB(At(50, 100), 255, 0, 0);
  group.SetAlpha(0.5f);
  Draw();
  EXPECT_RGB(At(45, 100), 128, 128, 0);
}

TEST_F(DrawingTest, LabelsPutTextInTheirRectangle) {
  Canvas& canvas = ui::CreateCanvas("Ui");
  Text& t = ui::CreateLabel("Label", canvas.gameObject(), "WWW", 400, Color::White());
  ui::SetRect(t.gameObject(), {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  Draw();
  int bright = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 100; ++x) bright += At(x, y).r > 200 ? (y >= 100 ? 1 : -1000) : 0;
  EXPECT_GT(bright, 100) << "text in the top half and none below";
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(DrawingTest, RotatedWidgetsDrawRotated) {
  Canvas& canvas = ui::CreateCanvas("Canvas");
  Image& bar = ui::CreateImage("Bar", canvas.gameObject(), nullptr, Color::Hex(0xFF0000));
  ui::SetRect(bar.gameObject(), ui::At({0.5f, 0.5f}, {0, 0}, {800, 100}, {0.5f, 0.5f}));  // 74 x 9 pixels here
  Draw();
  EXPECT_RGB(At(20, 100), 255, 0, 0);
  EXPECT_RGB(At(50, 130), 0, 0, 0);
  bar.transform().SetLocalEulerAngles({0, 0, 90});  // now a tall bar
  Draw();
  EXPECT_RGB(At(20, 100), 0, 0, 0);
  EXPECT_RGB(At(50, 130), 255, 0, 0);

  bar.sprite = Solid(Color::Hex(0x00FF00));  // pictures take the other drawing path
  bar.SetColor(Color::White());
  Draw();
  EXPECT_RGB(At(20, 100), 0, 0, 0);
  EXPECT_RGB(At(50, 130), 0, 255, 0);
}

}  // namespace
}  // namespace platform
