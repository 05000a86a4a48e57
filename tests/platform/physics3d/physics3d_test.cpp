#include "platform/physics3d/physics3d.h"

#include <cmath>

#include "physics3d_fixture.h"
#include "platform/scene/time.h"

using namespace platform;

namespace {

class Physics3DContacts : public test::Physics3DTest {};

TEST_F(Physics3DContacts, SphereLandingOnABoxTopGetsAnExactlyVerticalNormal) {
  auto& platform = StaticBox("Platform", {0, 0, 0}, {4, 1, 4});
  auto& ball = Ball("Ball", {0.3f, 3, -0.7f});
  ball.SetTag("Player");
  auto& ballLog = Log(ball);
  auto& platformLog = Log(platform);

  // 500 steps of 0.02 s make ten seconds, long enough for a flickering rest contact to show up as
  // an extra enter or an exit.
  Steps(500);  // lands, rests and falls asleep

  ASSERT_EQ(ballLog.Count("enter"), 1);
  EXPECT_EQ(ballLog.Count("exit"), 0);
  ASSERT_FALSE(ballLog.First("enter")->contacts.empty());
  // The normal points from the other object towards the one that gets the callback, so the
  // platform sees the opposite sign. The ball lands off centre, yet no sideways part may creep in.
  EXPECT_EQ(ballLog.First("enter")->contacts[0].normal, Vec3(0, 1, 0));
  ASSERT_EQ(platformLog.Count("enter"), 1);
  const auto& hit = *platformLog.First("enter");
  EXPECT_EQ(hit.contacts[0].normal, Vec3(0, -1, 0));  // from the ball down towards the platform
  EXPECT_EQ(hit.otherTag, "Player");
  EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 1e-4f);  // on the platform's own top
  EXPECT_NEAR(hit.contacts[0].point.x, 0.3f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.03f);
}

TEST_F(Physics3DContacts, HoppingBallReportsOneEnterPerLanding) {
  // Hops of one second: up at 20 units per second under a gravity of -40.
  class Hopper : public Behaviour {
   protected:
    void OnCollisionEnter(const Collision3D&) override {
      // Relaunching from inside the callback means each landing starts the next hop, so the ball
      // never comes to rest.
      GetComponent<Rigidbody>()->SetVelocity({0, 20, 0});
    }
  };
  physics.SetGravity({0, -40, 0});
  StaticBox("Platform", {0, 0, 0}, {4, 1, 4});
  // The resting height is 1, so the gap is only 0.01 and the first touch comes almost at once.
  auto& ball = Ball("Ball", {0, 1.01f, 0});
  ball.AddComponent<Hopper>();
  auto& log = Log(ball);
  // A hop lasts 2 * 20 / 40 = 1 s, or 50 steps. Three hops take 150, and the 10 spare steps cover
  // the first touch and the rounding of each landing to a step.
  Steps(50 * 3 + 10);
  ASSERT_EQ(log.Count("enter"), 4);  // the first touch, then one landing per hop
  EXPECT_EQ(log.Count("exit"), 4);
  for (auto& e : log.entries)
    if (e.kind == "enter") {
      EXPECT_EQ(e.contacts[0].normal, Vec3(0, 1, 0));
    }
}

TEST_F(Physics3DContacts, SideHitsGiveAnExactlyHorizontalNormal) {
  // Both directions are tried so that a normal with a fixed sign cannot pass. The wall's near face
  // is 2 from the origin and the ball's surface 0.5, so at 6 units per second the gap of 1.5
  // closes in 0.25 s, about 13 of the 40 steps.
  for (float dir : {1.0f, -1.0f}) {
    auto& wall = StaticBox("Wall", {3 * dir, 0, 0}, {2, 4, 4});
    auto& ball = Ball("Ball", {0, 0, 0});
    Body(ball).SetUseGravity(false);
    Body(ball).SetVelocity({6 * dir, 0, 0});
    auto& log = Log(ball);
    auto& wallLog = Log(wall);
    Steps(40);
    ASSERT_EQ(log.Count("enter"), 1);
    EXPECT_EQ(log.First("enter")->contacts[0].normal, Vec3(-dir, 0, 0));
    EXPECT_EQ(wallLog.First("enter")->contacts[0].normal, Vec3(dir, 0, 0));
    Destroy(wall);
    Destroy(ball);
    // Lets the destroyed pair leave the world before the mirrored pair is built in the same place.
    Steps(1);
  }
}

TEST_F(Physics3DContacts, TriggerReportsEnterAndExitOnceToBothSides) {
  auto& floor = StaticBox("Floor", {0, 0, 0}, {3, 1, 3}, true);
  auto& ball = Ball("Ball", {0, 3, 0});
  ball.SetTag("Player");
  auto& ballLog = Log(ball);
  auto& floorLog = Log(floor);
  Steps(100);
  // The floor's underside is at -0.5, so a ball below -3 has gone right through and the exit must
  // have been reported.
  EXPECT_LT(ball.transform().position().y, -3);
  EXPECT_EQ(ballLog.Count("trigger enter"), 1);
  EXPECT_EQ(ballLog.Count("trigger exit"), 1);
  EXPECT_EQ(floorLog.Count("trigger enter"), 1);
  EXPECT_EQ(floorLog.Count("trigger exit"), 1);
  EXPECT_EQ(floorLog.First("trigger enter")->otherTag, "Player");
  EXPECT_EQ(ballLog.Count("enter") + floorLog.Count("enter"), 0);
}

// A sphere passed right through a box turned 45 degrees (its edge first, its centre through the
// box's), whichever of the two is the trigger: one enter where the sphere reaches the box's
// rounded edge and one exit where it leaves it, none while it is deep inside.
TEST_F(Physics3DContacts, SpherePassingThroughATurnedBoxEntersAndExitsItsTriggerOnce) {
  // The box's edge, rounded by the engine's margin of 0.04, reaches (0.96 sqrt 2 + 0.04) along x;
  // the contacts' reach (a few hundredths) lets the pair touch a little before, and the engine
  // keeps its last contact points a little after (until the sphere has moved on from them).
  const float edge = 0.96f * std::sqrt(2.0f) + 0.04f + 0.5f;
  for (bool sphereIsTrigger : {true, false}) {
    SCOPED_TRACE(sphereIsTrigger ? "the sphere is the trigger" : "the box is the trigger");
    auto& box = StaticBox("Box", {0, 0, 0}, {2, 2, 2}, !sphereIsTrigger);
    box.transform().SetRotation(Quat::Euler(0, 45, 0));
    auto& ball = Ball("Ball", {-3, 0, 0});
    Body(ball).SetUseGravity(false);
    ball.GetComponent<SphereCollider>()->SetTrigger(sphereIsTrigger);
    auto& log = Log(ball);
    float enteredAt = 0, exitedAt = 0;
    for (float x = -3; x <= 3; x += 0.01f) {
      ball.transform().SetPosition({x, 0, 0});
      const int before = int(log.entries.size());
      Steps(1);
      if (log.Count("trigger enter") == 1 && before == 0) enteredAt = x;
      if (log.Count("trigger exit") == 1 && before == 1) exitedAt = x;
    }
    EXPECT_EQ(log.Count("trigger enter"), 1);
    EXPECT_EQ(log.Count("trigger exit"), 1);
    EXPECT_GE(enteredAt, -edge - 0.05f);
    EXPECT_LE(enteredAt, -edge + 0.01f);
    EXPECT_GE(exitedAt, edge);
    EXPECT_LE(exitedAt, edge + 0.15f);
    Destroy(box);
    Destroy(ball);
    Steps(1);
  }
}

TEST_F(Physics3DContacts, KinematicBodyMovedByCodeMeetsStaticTriggersButNotStaticSolids) {
  auto& wall = StaticBox("Wall", {0, 0, 0}, {1, 1, 1});
  // The kinematic body is what makes this box a moving one; its collider stays solid, so it is the
  // gate that acts as the trigger.
  wall.AddComponent<Rigidbody>().SetKinematic(true);
  auto& gate = StaticBox("Gate", {5, 0, 0}, {1, 2, 2}, true);
  StaticBox("Rock", {10, 0, 0}, {1, 2, 2});
  auto& log = Log(wall);
  auto& gateLog = Log(gate);
  // 60 moves of 0.25 give 15, past both the gate at 5 and the rock at 10. Wall and gate overlap
  // while the wall's x is between 4 and 6, which spans several moves, so the gate cannot be jumped
  // over.
  for (int i = 0; i < 60; ++i) {
    wall.transform().Translate({0.25f, 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(wall.transform().position().x, 15, 1e-4f);
  EXPECT_EQ(log.Count("trigger enter"), 1);
  EXPECT_EQ(log.Count("trigger exit"), 1);
  EXPECT_EQ(gateLog.Count("trigger enter"), 1);
  EXPECT_EQ(log.Count("enter"), 0) << "kinematic against static: no collision";
}

TEST_F(Physics3DContacts, KinematicTileWithATriggerChildMeetsTheBallAndFallsWhenReleased) {
  // A path tile: a kinematic body that does not fall, with a trigger child above its top.
  auto& tile = StaticBox("Tile", {0, 0, 0}, {2, 1, 2});
  tile.AddComponent<Rigidbody>().SetKinematic(true);
  auto& sensor = GameObject::Create("Sensor", &tile);
  sensor.AddComponent<BoxCollider>().SetTrigger(true);
  // The sensor's volume is centred 1 above the tile, where the centre of a ball resting on the
  // tile also lies.
  sensor.GetComponent<BoxCollider>()->SetCenter({0, 1, 0});
  auto& sensorLog = Log(sensor);
  auto& ball = Ball("Ball", {0, 2, 0});
  Steps(50);
  EXPECT_NEAR(ball.transform().position().y, 1, 0.03f);
  EXPECT_EQ(tile.transform().position().y, 0);
  EXPECT_EQ(sensorLog.Count("trigger enter"), 1);

  // Without gravity the ball leaves level instead of dropping past the tile's edge, so the exit
  // comes from moving sideways.
  Body(ball).SetUseGravity(false);
  Body(ball).SetVelocity({5, 0, 0});  // rolls off the tile and leaves its trigger
  Steps(50);
  EXPECT_EQ(sensorLog.Count("trigger exit"), 1);

  Body(tile).SetKinematic(false);  // released: gravity takes it from the next step
  Steps(1);
  EXPECT_LT(tile.transform().position().y, 0);
}

TEST_F(Physics3DContacts, MakingTheBallATriggerLetsItPassThroughObstacles) {
  auto& obstacle = StaticBox("Obstacle", {0, 0, 0}, {4, 1, 4});
  obstacle.SetTag("Obstacle");
  auto& ball = Ball("Ball", {0, 2, 0});
  auto& log = Log(ball);
  Steps(50);
  ASSERT_EQ(log.Count("enter"), 1);
  ball.GetComponent<SphereCollider>()->SetTrigger(true);  // fever
  // One step has to turn the touching pair from a collision into a trigger overlap: the collision
  // ends and the trigger begins, though nothing has moved apart.
  Steps(1);
  EXPECT_EQ(log.Count("exit"), 1);
  EXPECT_EQ(log.Count("trigger enter"), 1);
  Steps(50);
  EXPECT_LT(ball.transform().position().y, -2);
  EXPECT_EQ(log.Count("trigger exit"), 1);
}

TEST_F(Physics3DContacts, ACallbackMayDestroyWhatItHitsAndHideItself) {
  class Smasher : public Behaviour {
   protected:
    // Runs while the world is still reporting this contact, so both objects of the pair change
    // under it: one is destroyed, the other turns kinematic and inactive.
    void OnCollisionEnter(const Collision3D& c) override {
      Destroy(*c.gameObject);
      GetComponent<Rigidbody>()->SetKinematic(true);
      gameObject().SetActive(false);
    }
  };
  auto& ball = Ball("Ball", {0, 2, 0});
  auto& log = Log(ball);
  ball.AddComponent<Smasher>();
  auto& obstacle = StaticBox("Obstacle", {0, 0, 0}, {4, 1, 4});
  int obstacleHeard = 0;
  Log(obstacle).heard = &obstacleHeard;
  Steps(50);
  EXPECT_EQ(log.Count("enter"), 1);
  EXPECT_EQ(obstacleHeard, 0);  // its object was being destroyed
  EXPECT_FALSE(ball.activeSelf());
  ball.SetActive(true);
  // Smasher left the body kinematic, and reactivating alone would leave it hanging. Falling below
  // -2 then shows that nothing of the destroyed obstacle still holds it up.
  Body(ball).SetKinematic(false);
  Steps(50);
  EXPECT_LT(ball.transform().position().y, -2);
}

TEST_F(Physics3DContacts, ColliderUnderAMovingObjectIsMetWhereItIsNow) {
  auto& mover = GameObject::Create("Mover");
  auto& plate = GameObject::Create("Plate", &mover);
  plate.transform().SetLocalPosition({0, -1, 0});
  plate.AddComponent<BoxCollider>().SetSize({2, 1, 2});
  // The parent moves after the child's collider was added, so the plate ends up at (10, -1, 0)
  // with its top at -0.5. The ball of radius 0.5 therefore rests at 0; a collider left at the old
  // place would let it fall.
  mover.transform().SetPosition({10, 0, 0});
  auto& ball = Ball("Ball", {10, 2, 0});
  auto& log = Log(ball);
  Steps(100);
  EXPECT_EQ(log.Count("enter"), 1);
  EXPECT_NEAR(ball.transform().position().y, 0, 0.03f);

  // 20 moves of 0.2 shift the plate by 4, while it reaches only 1 to each side of its centre.
  for (int i = 0; i < 20; ++i) {  // carried away sideways: the ball drops off
    mover.transform().Translate({0.2f, 0, 0});
    Steps(1);
  }
  Steps(50);
  EXPECT_LT(ball.transform().position().y, -2);
  EXPECT_EQ(log.Count("exit"), 1);
}

TEST_F(Physics3DContacts, TimeScaleZeroStopsTheWorld) {
  StaticBox("Platform", {0, 0, 0}, {4, 1, 4});
  auto& ball = Ball("Ball", {0, 3, 0});
  auto& log = Log(ball);
  Time::SetTimeScale(0);
  Frames(120);
  // Exact equality holds because no step may run at all; even one would give the ball some fall.
  EXPECT_EQ(ball.transform().position().y, 3);
  Time::SetTimeScale(1);
  Frames(120);
  EXPECT_EQ(log.Count("enter"), 1);
}

class Physics3DQueries : public test::Physics3DTest {};

TEST_F(Physics3DQueries, RayFromInsideTheBallFindsWhatLiesBelowIt) {
  auto& tile = StaticBox("Tile", {0, 0, 0}, {2, 1, 2});
  auto& ball = Ball("Ball", {0, 1, 0});
  // The ray starts at the ball's centre, and a collider that contains the start is not reported.
  // The tile's top is at 0.5, so the distance is 1 - 0.5 = 0.5.
  auto hit = physics.Raycast(ball.transform().position(), {0, -1, 0}, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "Tile");
  EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
  EXPECT_EQ(hit.normal, Vec3(0, 1, 0));

  EXPECT_FALSE(physics.Raycast({3, 1, 0}, {0, -1, 0}, 1)) << "off the path";
  EXPECT_FALSE(physics.Raycast({0, 1, 0}, {0, -1, 0}, 0.4f)) << "too short";
  tile.layer = 2;
  // The mask holds one bit per layer; clearing bit 2 leaves out the tile, which was the only thing
  // to hit.
  EXPECT_FALSE(physics.Raycast({0, 1, 0}, {0, -1, 0}, 1, ~(1 << 2)));
  // This ray starts above both objects, so the ball now counts as well as the tile.
  EXPECT_EQ(physics.RaycastAll({0, 5, 0}, {0, -1, 0}).size(), 2u);

  tile.transform().SetPosition({5, 0, 0});  // moved by code: found where it is now
  EXPECT_TRUE(physics.Raycast({5, 1, 0}, {0, -1, 0}, 1));
}

TEST_F(Physics3DQueries, DebugShapesDrawEveryCollider) {
  StaticBox("Box", {0, 0, 0}, {1, 1, 1}, true);
  Ball("Ball", {0, 5, 0});
  Steps(1);
  auto lines = physics.DebugShapes();
  // One line for each of the box's 12 edges and 3 * 24 = 72 for the ball make 84. The box was
  // created first and its lines come first, which the next two checks rely on.
  EXPECT_EQ(lines.size(), 12u + 3 * 24);
  EXPECT_TRUE(lines[0].trigger);
  EXPECT_EQ(lines[0].from, Vec3(-0.5f, -0.5f, -0.5f));
}

}  // namespace
