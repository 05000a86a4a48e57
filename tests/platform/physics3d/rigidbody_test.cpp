/*
 * Checks how a body's velocity and position change over fixed steps of 0.02 s, and how colliders
 * on child objects act as one body. The motion tests set gravity, force, drag or constraints, run
 * a few steps and compare with the arithmetic for that step length. The later tests let compound
 * bodies land and rest, and read the logs of both parent and children. Expected values therefore
 * depend on the step length used by Steps.
 */
#include "platform/physics3d/rigidbody.h"

#include "physics3d_fixture.h"

using namespace platform;

namespace {

class RigidbodyTest : public test::Physics3DTest {};

TEST_F(RigidbodyTest, GlobalGravityVectorPullsBodiesThatUseIt) {
  physics.SetGravity({0, -40, 0});
  auto& ball = Ball("Ball", {0, 0, 0});
  auto& floating = Ball("Floating", {5, 0, 0});
  Body(floating).SetUseGravity(false);
  Steps(1);
  // One step adds gravity times step length: -40 * 0.02 = -0.8. The later sideways pull gives 2 *
  // 0.02 = 0.04 in the same way.
  EXPECT_NEAR(Body(ball).velocity().y, -0.8f, 1e-5f);
  EXPECT_EQ(Body(floating).velocity(), Vec3(0, 0, 0));
  physics.SetGravity({2, 0, 0});
  Steps(1);
  EXPECT_NEAR(Body(ball).velocity().x, 0.04f, 1e-5f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsNamed) {
  physics.SetGravity({0, 0, 0});
  auto& ball = Ball("Ball", {0, 0, 0});
  Body(ball).SetMass(2);
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one step from rest, for a push of 10 on 2 kg
  };
  // Force divides by mass and scales by the step: 10 / 2 * 0.02 = 0.1. Acceleration skips the
  // mass: 10 * 0.02 = 0.2. Impulse skips the step: 10 / 2 = 5. VelocityChange skips both.
  for (Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                 Case{ForceMode::Impulse, 5}, Case{ForceMode::VelocityChange, 10}}) {
    // Back to rest, or each case would add to the speed left by the one before.
    Body(ball).SetVelocity({0, 0, 0});
    Body(ball).AddForce({0, 10, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(Body(ball).velocity().y, c.expected, 1e-4f) << int(c.mode);
  }
}

TEST_F(RigidbodyTest, DragDampsVelocityEachStep) {
  physics.SetGravity({0, 0, 0});
  auto& ball = Ball("Ball", {0, 0, 0});
  Body(ball).SetDrag(10);
  Body(ball).SetVelocity({0, -6, 0});
  Steps(1);
  // Drag divides the speed by 1 + drag * step, here 1 + 10 * 0.02 = 1.2, giving -5. Multiplying by
  // 1 - 0.2 would give -4.8 and fail.
  EXPECT_NEAR(Body(ball).velocity().y, -6 / 1.2f, 1e-4f);
}

TEST_F(RigidbodyTest, TransformPlacedByCodeTeleportsTheBodyAndKeepsItsFall) {
  // A ball steered by code each frame while its height comes from the world.
  auto& ball = Ball("Ball", {0, 10, 0});
  Steps(10);
  float vy = Body(ball).velocity().y;
  Vec3 p = ball.transform().position();
  // Writes back the height just read, so only x and z jump. The fall must go on from the speed it
  // had, not restart from zero.
  ball.transform().SetPosition({3, p.y, 8});
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, 3, 1e-5f);
  EXPECT_NEAR(ball.transform().position().z, 8, 1e-5f);
  EXPECT_LT(ball.transform().position().y, p.y);
  EXPECT_LT(Body(ball).velocity().y, vy);
}

TEST_F(RigidbodyTest, KinematicBodyStandsStillAndFrozenAxesStayPut) {
  auto& ball = Ball("Ball", {0, 0, 0});
  Body(ball).SetVelocity({1, 1, 1});
  // The velocity set just before must be dropped: a kinematic body reports zero and does not
  // drift.
  Body(ball).SetKinematic(true);
  Steps(10);
  EXPECT_EQ(ball.transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(Body(ball).velocity(), Vec3(0, 0, 0));

  Body(ball).SetKinematic(false);
  Body(ball).SetConstraints(RigidbodyConstraints::FreezePositionX |
                            RigidbodyConstraints::FreezeRotation);
  Body(ball).SetVelocity({5, 0, 0});
  Steps(10);
  // The frozen axis ignores the speed of 5 given to it, while y is free and still falls.
  EXPECT_EQ(ball.transform().position().x, 0);
  EXPECT_LT(ball.transform().position().y, 0);
}

TEST_F(RigidbodyTest, SolidColliderOnAChildIsPartOfTheBody) {
  auto& body = GameObject::Create("Body");
  body.transform().SetPosition({0, 3, 0});
  body.AddComponent<Rigidbody>();
  auto& feet = GameObject::Create("Feet", &body);
  feet.transform().SetLocalPosition({0, -1, 0});
  feet.AddComponent<BoxCollider>().SetSize({1, 0.5f, 1});
  StaticBox("Floor", {0, 0, 0}, {4, 1, 4});
  auto& bodyLog = Log(body);
  auto& feetLog = Log(feet);
  Steps(100);
  // The floor's top is at 0.5, the feet are half of 0.5 high above that, so their centre is at
  // 0.75; the body sits 1 higher, at 1.75.
  EXPECT_NEAR(body.transform().position().y, 1.75f, 0.04f);
  // One landing is told to the object with the body and also to the child that owns the collider,
  // once each.
  EXPECT_EQ(bodyLog.Count("enter"), 1);
  EXPECT_EQ(feetLog.Count("enter"), 1);
}

TEST_F(RigidbodyTest, BodyOfSeveralCollidersRestsWithoutFlickeringContacts) {
  auto& body = GameObject::Create("Body");
  body.transform().SetPosition({0, 3, 0});
  body.AddComponent<Rigidbody>();
  std::vector<test::ContactLog3D*> logs;
  for (float x : {-0.5f, 0.5f}) {
    auto& part = GameObject::Create("Part", &body);
    part.transform().SetLocalPosition({x, 0, 0});
    part.AddComponent<SphereCollider>();
    logs.push_back(&Log(part));
  }
  StaticBox("Floor", {0, 0, 0}, {8, 1, 8});
  Steps(500);  // ten seconds at rest
  EXPECT_NEAR(body.transform().position().y, 1, 0.01f);
  // Each part keeps its own contact with the floor, so neither may lose or regain it while the
  // body rests.
  for (auto* log : logs) {
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("exit"), 0);
  }
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesAStaticCollider) {
  auto& crate = Ball("Crate", {0, 0, 0});
  Steps(5);
  Destroy(*crate.GetComponent<Rigidbody>());
  // The removal has to take effect before the height is read, or the crate could still move
  // afterwards.
  Steps(1);
  float y = crate.transform().position().y;
  Steps(20);
  EXPECT_EQ(crate.transform().position().y, y);
  // Both radii are 0.5, so the ball starts 3 above the crate's centre and touches after falling 2.
  auto& ball = Ball("Ball", {0, y + 3, 0});
  auto& log = Log(ball);
  Steps(100);
  EXPECT_EQ(log.Count("enter"), 1);
}

}  // namespace
