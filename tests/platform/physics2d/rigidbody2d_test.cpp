/*
 * Checks how a body moves under gravity, forces, drag and direct changes, and how it stays in
 * agreement with its object's transform. Most expected values are worked out by hand from the 0.02
 * s step: the velocity changes first, and the new velocity then moves the body. Fifty steps
 * therefore make one second. Tests that study something other than falling switch gravity off, so
 * that it does not enter the sums.
 */
#include "platform/physics2d/rigidbody2d.h"

#include "physics2d_fixture.h"
#include "platform/math/mathf.h"

using namespace platform;

namespace {

class Rigidbody2DTest : public test::Physics2DTest {};

TEST_F(Rigidbody2DTest, GravityScaleSetsHowTheBodyFalls) {
  // 50 steps of semi-implicit Euler: the drop is g dt² (1 + 2 + ... + 50).
  const float drop = 9.81f * 0.02f * 0.02f * 1275;
  for (float scale : {1.0f, 0.0f, -1.0f, 2.0f}) {
    auto& ball = Ball("Ball", {0, 0});
    Body(ball).SetGravityScale(scale);
    Steps(50);
    // The drop is about 5.003, so scale 2 ends near -10.006, and scale -1 rises by 5.003.
    EXPECT_NEAR(ball.transform().position().y, -scale * drop, 1e-3f) << "scale " << scale;
    Destroy(ball);
    // Lets the old ball go before the next one is made in the same place, where the two would
    // collide.
    Steps(1);
  }
}

TEST_F(Rigidbody2DTest, GlobalGravityAppliesToEveryBody) {
  physics.SetGravity({0, -40});
  auto& ball = Ball("Ball", {0, 0});
  Steps(1);
  // One step of the new gravity: -40 * 0.02 = -0.8.
  EXPECT_NEAR(Body(ball).velocity().y, -0.8f, 1e-5f);
}

TEST_F(Rigidbody2DTest, ImpulseActsAtOnceAndForceOverOneStep) {
  physics.SetGravity({0, 0});
  auto& ball = Ball("Ball", {0, 0});
  Body(ball).SetMass(2);
  Body(ball).AddForce({0, 6}, ForceMode2D::Impulse);
  EXPECT_NEAR(Body(ball).velocity().y, 3, 1e-5f);  // 6 N·s on 2 kg

  Body(ball).SetVelocity({0, 0});
  Body(ball).AddForce({50, 0});
  Steps(1);
  EXPECT_NEAR(Body(ball).velocity().x, 0.5f, 1e-5f);  // 50 N on 2 kg for 0.02 s
  Steps(1);
  EXPECT_NEAR(Body(ball).velocity().x, 0.5f, 1e-5f) << "a force lasts one step";
}

TEST_F(Rigidbody2DTest, ABodyWithoutCollidersTakesAnImpulseBeforeItsFirstStep) {
  physics.SetGravity({0, 0});
  // Made and pushed in the same frame, as a score pop-up is: its default mass of 1 counts.
  auto& popUp = GameObject::Create("PopUp");
  auto& body = popUp.AddComponent<Rigidbody2D>();
  body.AddForce({0.5f, -2}, ForceMode2D::Impulse);
  EXPECT_EQ(body.velocity(), Vec2(0.5f, -2));
  Steps(50);
  // One second at the pushed velocity of -2, with nothing to slow it.
  EXPECT_NEAR(popUp.transform().position().y, -2, 1e-4f);
}

TEST_F(Rigidbody2DTest, DragDampsVelocityEachStep) {
  physics.SetGravity({0, 0});
  auto& ball = Ball("Ball", {0, 0});
  Body(ball).SetDrag(10);
  Body(ball).SetVelocity({6, 0});
  Steps(1);
  // Drag divides the velocity by 1 + drag * dt, here 1 + 10 * 0.02 = 1.2, which leaves 5.
  EXPECT_NEAR(Body(ball).velocity().x, 6 / 1.2f, 1e-4f);
}

TEST_F(Rigidbody2DTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  auto& ball = Ball("Ball", {0, 0});
  Steps(10);
  float vy = Body(ball).velocity().y;
  ball.transform().SetPosition({5, 10, 3});
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, 5, 1e-5f);
  // Ten steps give vy of about -1.962. The next adds -0.196, and the sum times 0.02 moves the ball
  // about 0.043 below the 10 it was put at.
  EXPECT_NEAR(ball.transform().position().y, 10 + (vy - 0.196f) * 0.02f, 1e-3f);
  EXPECT_EQ(ball.transform().position().z, 3) << "depth belongs to the transform";
  EXPECT_LT(Body(ball).velocity().y, vy);
}

TEST_F(Rigidbody2DTest, SettingPositionAndRotationMovesTheTransformAtOnce) {
  auto& ball = Ball("Ball", {0, 0});
  Body(ball).SetPosition({2, 3});
  Body(ball).SetRotation(90);
  // No step has run, so both setters must write through to the transform themselves.
  EXPECT_EQ(ball.transform().position(), Vec3(2, 3, 0));
  EXPECT_NEAR(ball.transform().eulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(Body(ball).position(), Vec2(2, 3));
}

TEST_F(Rigidbody2DTest, AngularVelocityTurnsTheTransform) {
  physics.SetGravity({0, 0});
  auto& ball = Ball("Ball", {0, 0});
  // With no angular drag the speed holds, and one second at 90 degrees a second is a quarter turn.
  Body(ball).SetAngularDrag(0);
  Body(ball).SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(Body(ball).rotation(), 90, 0.01f);
  EXPECT_NEAR(ball.transform().eulerAngles().z, 90, 0.01f);
}

TEST_F(Rigidbody2DTest, TransformsFollowTheBodyThroughWholeTurnsEitherWay) {
  // Past half a turn the written rotation takes another branch; a child of a turned parent
  // goes through the parent's rotation.
  physics.SetGravity({0, 0});
  auto& parent = GameObject::Create("Parent");
  parent.transform().SetEulerAngles({0, 0, 30});
  for (float speed : {470.0f, -470.0f}) {
    auto& root = Ball("Root", {0, 0});
    auto& child = Ball("Child", {5, 0});
    // Reparenting keeps the world placement, so the child stays 5 away from the root ball and the
    // two spin without touching.
    child.SetParent(&parent);
    for (auto* go : {&root, &child}) {
      Body(*go).SetAngularDrag(0);
      Body(*go).SetAngularVelocity(speed);
    }
    for (int step = 0; step < 90; ++step) {  // over two and a half turns, 9.4 degrees a step
      Steps(1);
      for (auto* go : {&root, &child}) {
        float turned = go->transform().eulerAngles().z;
        // The body's rotation runs on past 360 while the transform's angle may be given in another
        // turn. DeltaAngle takes whole turns out, so 370 and 10 would agree.
        ASSERT_NEAR(mathf::DeltaAngle(Body(*go).rotation(), turned), 0, 1e-3f)
            << go->name() << " at step " << step << ", speed " << speed;
      }
    }
    // 90 steps are 1.8 s, and 470 * 1.8 = 846 degrees, so the body has to keep count of whole
    // turns.
    EXPECT_NEAR(Body(root).rotation(), speed * 1.8f, 0.1f);
    Destroy(root);
    Destroy(child);
    Steps(1);
  }
}

TEST_F(Rigidbody2DTest, KinematicBodyHangsUntilMadeDynamic) {
  auto& ball = Ball("Ball", {0, 0});
  Body(ball).SetBodyType(RigidbodyType2D::Kinematic);
  Steps(20);
  EXPECT_EQ(ball.transform().position().y, 0);
  Body(ball).SetBodyType(RigidbodyType2D::Dynamic);
  Body(ball).SetVelocity({0, 5});  // a tap: dynamic again and thrown up
  Steps(1);
  // One step of gravity leaves 5 - 0.196 = 4.804, which moves the ball up by about 0.096.
  EXPECT_GT(ball.transform().position().y, 0.09f);
  EXPECT_NEAR(Body(ball).mass(), 1, 0);
  Body(ball).AddForce({0, 2}, ForceMode2D::Impulse);
  // The impulse of 2 adds 2 / 1 to 4.804. Had the mass been lost while the body was kinematic, the
  // gain would differ.
  EXPECT_NEAR(Body(ball).velocity().y, 5 - 0.196f + 2, 1e-3f) << "mass survives type changes";
}

TEST_F(Rigidbody2DTest, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity) {
  auto& box = StaticBox("Box", {0, 0}, {0.5f, 0.5f});
  box.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  StaticBox("Goal", {10, 0}, {2, 2}, true);
  auto& log = Log(box);
  Body(box).SetVelocity({0, 1});
  Body(box).MovePosition({10, 0});
  // MovePosition sets a target for the next step, unlike SetPosition, which moves the transform at
  // once.
  EXPECT_EQ(box.transform().position(), Vec3(0, 0, 0));
  Steps(1);
  // The body's own velocity is kept but adds nothing during the move: y stays 0, not 0.02.
  EXPECT_EQ(box.transform().position(), Vec3(10, 0, 0));
  EXPECT_EQ(Body(box).velocity(), Vec2(0, 1));
  EXPECT_EQ(log.Count("trigger enter"), 1);
}

TEST_F(Rigidbody2DTest, RemovingTheBodyLeavesAStaticCollider) {
  auto& crate = Ball("Crate", {0, 0});
  Steps(5);
  Destroy(*crate.GetComponent<Rigidbody2D>());
  // The height is read after this step, once the body is gone; from then on it must not change at
  // all.
  Steps(1);
  float y = crate.transform().position().y;
  Steps(20);
  EXPECT_EQ(crate.transform().position().y, y);
  // Starts 3 above the crate. With two radii of 0.5 they meet when the centres are 1 apart.
  auto& ball = Ball("Ball", {0, y + 3});
  auto& log = Log(ball);
  Steps(100);
  EXPECT_EQ(log.Count("enter"), 1) << "its collider now stands still in the world";
}

TEST_F(Rigidbody2DTest, InactiveObjectsLeaveTheWorldAndComeBack) {
  auto& platform = StaticBox("Platform", {0, 0}, {4, 1});
  auto& ball = Ball("Ball", {0, 3});
  auto& log = Log(ball);
  ball.SetActive(false);
  Steps(50);
  EXPECT_EQ(ball.transform().position().y, 3);
  // The platform goes before the ball comes back, so the ball finds nothing to land on.
  platform.SetActive(false);
  ball.SetActive(true);
  Steps(100);
  EXPECT_LT(ball.transform().position().y, -3) << "fell through the inactive platform";
  EXPECT_TRUE(log.entries.empty());
  // Takes the body out of the simulation while its object stays active, so it hangs where it is.
  Body(ball).SetSimulated(false);
  float y = ball.transform().position().y;
  Steps(10);
  EXPECT_EQ(ball.transform().position().y, y);
}

}  // namespace
