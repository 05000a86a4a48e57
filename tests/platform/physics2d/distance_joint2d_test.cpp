#include "platform/physics2d/distance_joint2d.h"

#include "physics2d_fixture.h"

using namespace platform;

namespace {

class DistanceJoint2DTest : public test::Physics2DTest {
 protected:
  // A ball hanging from the world point (0, 0), started at `start`.
  DistanceJoint2D& Hang(GameObject& ball, float length, bool rope = false) {
    auto& joint = ball.AddComponent<DistanceJoint2D>();
    joint.SetConnectedAnchor({0, 0});
    joint.SetDistance(length);
    joint.SetMaxDistanceOnly(rope);
    return joint;
  }
  static float Distance(GameObject& a, Vec2 b) {
    return Vec2::Distance(a.transform().position().xy(), b);
  }
};

TEST_F(DistanceJoint2DTest, KeepsItsLengthWhileTheBodySwings) {
  auto& ball = Ball("Ball", {2, 0});
  Hang(ball, 2);
  for (int i = 0; i < 10; ++i) {
    Steps(10);
    EXPECT_NEAR(Distance(ball, {0, 0}), 2, 0.02f) << "after " << (i + 1) * 10 << " steps";
  }
  EXPECT_LT(ball.transform().position().y, -0.5f) << "it swings down";
}

TEST_F(DistanceJoint2DTest, RopeOnlyStopsTheBodyFromMovingAway) {
  auto& ball = Ball("Ball", {0, -1});
  auto& rope = Hang(ball, 3, true);
  Steps(100);
  EXPECT_NEAR(ball.transform().position().y, -3, 0.02f);  // fell until the rope was taut

  rope.SetDistance(2);  // shortened: pulled up on the next step
  Steps(5);
  EXPECT_NEAR(Distance(ball, {0, 0}), 2, 0.02f);

  rope.SetEnabled(false);
  Steps(50);
  EXPECT_LT(ball.transform().position().y, -5);
}

TEST_F(DistanceJoint2DTest, JoinsTwoBodiesAtTheirAnchors) {
  auto& a = Ball("A", {0, 0});
  Body(a).SetBodyType(RigidbodyType2D::Kinematic);
  auto& b = Ball("B", {0, -3});
  auto& joint = b.AddComponent<DistanceJoint2D>();
  joint.SetConnectedBody(&Body(a));
  joint.SetAnchor({0, 0.5f});  // the top of the ball; distance taken when the joint is made
  Steps(20);
  EXPECT_NEAR(joint.distance(), 2.5f, 1e-4f);
  Body(a).SetVelocity({0, 2});  // the anchor rises and pulls the ball after it
  Steps(50);
  EXPECT_NEAR(b.transform().position().y, a.transform().position().y - 3, 0.03f);
}

}  // namespace
