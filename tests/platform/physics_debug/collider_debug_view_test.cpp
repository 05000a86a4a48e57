// The collider overlay draws outlines where the colliders are, and nothing inside them.
#include "platform/physics_debug/collider_debug_view.h"

#include <gtest/gtest.h>

#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

class ColliderDebugViewTest : public test::EngineTest {
 protected:
  ColliderDebugViewTest() {
    EXPECT_TRUE(engine.Get<Graphics>().Open({DisplayMode::Offscreen, {100, 200}}));
    GameObject& cam = GameObject::Create("Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = Color::Black();
  }
  // Green channel at x from the left and y from the bottom.
  int GreenAt(const RgbImage& image, int x, int y) const {
    return image.rgb[(size_t(image.height - 1 - y) * image.width + x) * 3 + 1];
  }
};

TEST_F(ColliderDebugViewTest, OutlinesABoxColliderOnlyWhenTheViewIsThere) {
  GameObject::Create("Box").AddComponent<BoxCollider2D>().SetSize({2, 2});  // x: -1 to 1
  RgbImage image;
  Frames(2, 0.02f);
  ASSERT_TRUE(engine.Get<Graphics>().Capture(image));
  EXPECT_LT(GreenAt(image, 30, 100), 40) << "no overlay without the view";

  GameObject::Create("ColliderDebugView").AddComponent<ColliderDebugView>().lineWidth = 0.2f;
  Frames(1, 0.02f);
  ASSERT_TRUE(engine.Get<Graphics>().Capture(image));
  EXPECT_GT(GreenAt(image, 30, 100), 150);  // left edge: 50 px - 1 unit of 20 px
  EXPECT_GT(GreenAt(image, 70, 100), 150);
  EXPECT_LT(GreenAt(image, 50, 100), 40);  // inside stays clear
}

}  // namespace
}  // namespace platform
