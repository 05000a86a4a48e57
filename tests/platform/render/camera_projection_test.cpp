/*
 * Checks the mapping between world points and screen pixels, first on bare projection values and
 * then through a Camera in a running engine. Screen points count pixels from the bottom left, and
 * their z is the depth in front of the camera. The expected pixels are worked out by hand for a
 * straight view; a tilted perspective view is checked by mapping points there and back.
 */
#include "platform/render/camera_projection.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Size 5 is half the visible height, so 10 units fill 960 pixels: 96 pixels a unit. The width is
// then 540 / 96 = 5.625 units, which puts the left edge at -2.8125.
CameraProjection Ortho() {
  CameraProjection p;
  p.position = {0, 0, -10};
  p.orthographicSize = 5;
  p.screenWidth = 540;
  p.screenHeight = 960;
  return p;
}

CameraProjection Perspective() {
  CameraProjection p = Ortho();
  p.orthographic = false;
  p.fieldOfView = 60;
  p.position = {1, 2, -8};
  // Turning about all three axes exposes mistakes in sign or rotation order that a straight view
  // would hide.
  p.rotation = Quat::Euler(15, -20, 5);
  return p;
}

TEST(CameraProjection, OrthographicMapsTheVisibleHeightToTheScreen) {
  CameraProjection p = Ortho();
  ExpectNear(p.WorldToScreen({0, 0, 0}), {270, 480, 10});
  ExpectNear(p.WorldToScreen({0, 5, 0}), {270, 960, 10});
  ExpectNear(p.WorldToScreen({-2.8125f, -5, 3}), {0, 0, 13});  // bottom-left corner
  EXPECT_FLOAT_EQ(p.PixelsPerUnit(1), 96);
}

TEST(CameraProjection, PerspectiveEdgeOfViewIsTheScreenTop) {
  CameraProjection p = Ortho();
  p.orthographic = false;
  p.fieldOfView = 90;  // tan(45) = 1: at depth d the top edge is d units up
  // The depth is -6 + 10 = 4, so a point 4 units up lies exactly on the top edge.
  ExpectNear(p.WorldToScreen({0, 4, -6}), {270, 960, 4});
  ExpectNear(p.WorldToScreen({0, 0, 10}), {270, 480, 20});
}

TEST(CameraProjection, ScreenToWorldUndoesWorldToScreen) {
  for (const CameraProjection& p : {Ortho(), Perspective()}) {
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{3, -2, 5}, Vec3{-1.5f, 4, 12}}) {
      Vec3 s = p.WorldToScreen(w);
      ExpectNear(p.ScreenToWorld(s), w);
    }
  }
}

TEST(CameraProjection, RayThroughAScreenPointHitsItsWorldPoint) {
  for (const CameraProjection& p : {Ortho(), Perspective()}) {
    Vec3 w{2, 1, 6};
    Vec3 s = p.WorldToScreen(w);
    Ray r = p.ScreenPointToRay(s.xy());
    Vec3 toPoint = w - r.origin;
    // The dot product is the distance along the ray only if its direction has unit length.
    // GetPoint then lands on w only if the ray really passes through it.
    float along = Vec3::Dot(toPoint, r.direction);
    ExpectNear(r.GetPoint(along), w);
  }
}

class CameraTest : public test::EngineTest {};

TEST_F(CameraTest, UsesTheScreenSizeAndFindsTheMainCamera) {
  engine.Get<Graphics>().Open({DisplayMode::None, {100, 200}});
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& other = GameObject::Create("Other");
  other.AddComponent<Camera>();
  GameObject& o = GameObject::Create("Main");
  o.SetTag("MainCamera");
  o.transform().SetPosition({0, 0, -10});
  Camera& cam = o.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &cam);
  // 200 pixels show 10 units, so 20 pixels a unit: 50 + 2.5 * 20 = 100, the right edge.
  ExpectNear(cam.WorldToScreenPoint({2.5f, 0, 0}), {100, 100, 10});
  ExpectNear(cam.ViewportToWorldPoint({0.5f, 1, 10}), {0, 5, 0});
  EXPECT_FLOAT_EQ(cam.aspect(), 0.5f);
  o.SetActive(false);
  // With the tagged camera inactive, the untagged one is used instead of null.
  EXPECT_EQ(Camera::main(), other.GetComponent<Camera>());
}

}  // namespace
}  // namespace platform
