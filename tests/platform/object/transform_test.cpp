/*
 * Checks how a transform turns local placement into world placement and back, through parents,
 * reparenting, Euler angles and UI anchors. The tests set one side of a conversion and read the
 * other with no frame run in between, so a result has to be current as soon as the setter returns.
 */
#include "platform/object/transform.h"

#include <gtest/gtest.h>

#include "platform/object/game_object.h"
#include "support/engine_fixture.h"

using namespace platform;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
  auto& parent = GameObject::Create("p");
  auto& child = GameObject::Create("c", &parent);
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 2});
  child.transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and
  // shifts to (10, 2, 0).
  ExpectNear(child.transform().position(), {10, 2, 0});
  child.transform().SetPosition({10, 4, 0});
  // The same steps undone: the offset (0, 4, 0) turns back to (4, 0, 0) and halves.
  ExpectNear(child.transform().localPosition(), {2, 0, 0});
  EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacement) {
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  a.transform().SetPosition({5, 5, 0});
  a.transform().SetLocalEulerAngles({0, 0, 30});
  b.transform().SetPosition({1, 2, 3});
  b.SetParent(&a);
  ExpectNear(b.transform().position(), {1, 2, 3});
  EXPECT_EQ(a.childCount(), 1u);
  b.SetParent(nullptr, false);
  ExpectNear(b.transform().position(), b.transform().localPosition());
}

TEST_F(TransformTest, EulerRoundTrip) {
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{0, 0, 359}, Vec3{80, 200, 10}, Vec3{0, 90, 0}}) {
    Vec3 back = Quat::Euler(e).EulerAngles();
    // Different Euler triples can name one rotation, so the rotations are compared, not the
    // angles.
    Quat q1 = Quat::Euler(e), q2 = Quat::Euler(back);
    EXPECT_LT(Quat::Angle(q1, q2), 0.05f) << e.x << " " << e.y << " " << e.z;
  }
}

TEST_F(TransformTest, RectAnchorsPlaceInParent) {
  auto& canvas = GameObject::CreateUI("canvas");
  canvas.rectTransform()->sizeDelta = {1080, 1920};
  auto& panel = GameObject::CreateUI("panel", &canvas);
  auto* r = panel.rectTransform();
  r->anchorMin = {0, 1};
  r->anchorMax = {1, 1};  // stretched along the top edge
  r->pivot = {0.5f, 1};
  r->sizeDelta = {0, 200};
  r->anchoredPosition = {0, -10};
  EXPECT_FLOAT_EQ(r->size().x, 1080);
  // The canvas's top edge lies 1920 / 2 = 960 above its centre, and 10 below that is 950.
  ExpectNear(panel.transform().localPosition(), {0, 950, 0});
  panel.transform().SetLocalPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(r->anchoredPosition.y, -960);
}

}  // namespace
