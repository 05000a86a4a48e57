#include "platform/physics2d/physics2d.h"

#include "physics2d_fixture.h"
#include "platform/physics2d/edge_collider2d.h"
#include "platform/scene/time.h"

using namespace platform;

namespace {

class Physics2DContacts : public test::Physics2DTest {};

TEST_F(Physics2DContacts, BallLandingOnPlatformReportsOneEnterWithNormalsTowardsEachSide) {
  auto& platform = StaticBox("Platform", {0, 0}, {4, 1});
  platform.SetTag("Ground");
  auto& ball = Ball("Ball", {0, 3});
  auto& ballLog = Log(ball);
  auto& platformLog = Log(platform);

  Steps(150);  // lands and comes to rest

  ASSERT_EQ(ballLog.Count("enter"), 1);
  EXPECT_EQ(ballLog.Count("exit"), 0);
  const auto& hit = *ballLog.First("enter");
  EXPECT_EQ(hit.other, "Platform");
  EXPECT_EQ(hit.otherTag, "Ground");
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_EQ(hit.contacts[0].normal, Vec2(0, 1));  // from the platform up towards the ball
  EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.02f);
  EXPECT_LT(hit.relativeVelocity.y, -3);  // it was falling when it met the platform

  ASSERT_EQ(platformLog.Count("enter"), 1);
  EXPECT_EQ(platformLog.First("enter")->contacts[0].normal, Vec2(0, -1));
  EXPECT_EQ(platformLog.First("enter")->other, "Ball");
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
}

TEST_F(Physics2DContacts, SideHitsGiveNormalsAlongTheAxisAwayFromTheWall) {
  struct Case {
    Vec2 velocity;
    Vec2 normal;
  };
  for (Case c : {Case{{5, 0}, {-1, 0}}, Case{{-5, 0}, {1, 0}}, Case{{0, 5}, {0, -1}}}) {
    auto& wall = StaticBox("Wall", c.velocity.Normalized() * 3, {2, 2});
    auto& ball = Ball("Ball", {0, 0});
    Body(ball).SetGravityScale(0);
    Body(ball).SetVelocity(c.velocity);
    auto& log = Log(ball);
    Steps(50);
    ASSERT_EQ(log.Count("enter"), 1);
    EXPECT_EQ(log.First("enter")->contacts[0].normal, c.normal);
    Destroy(wall);
    Destroy(ball);
    Steps(1);
  }
}

TEST_F(Physics2DContacts, TriggerReportsEnterAndExitOnceToBothSides) {
  auto& zone = StaticBox("Zone", {0, 0}, {3, 1}, true);
  zone.SetTag("Star");
  auto& ball = Ball("Ball", {0, 3});
  auto& ballLog = Log(ball);
  auto& zoneLog = Log(zone);

  Steps(100);  // falls right through

  EXPECT_LT(ball.transform().position().y, -2);
  EXPECT_EQ(ballLog.Count("trigger enter"), 1);
  EXPECT_EQ(ballLog.Count("trigger exit"), 1);
  EXPECT_EQ(ballLog.First("trigger enter")->otherTag, "Star");
  EXPECT_EQ(zoneLog.Count("trigger enter"), 1);
  EXPECT_EQ(zoneLog.Count("trigger exit"), 1);
  EXPECT_EQ(ballLog.Count("enter") + zoneLog.Count("enter"), 0);
}

TEST_F(Physics2DContacts, KinematicBodyMovedByVelocityMeetsStaticAndKinematicTriggers) {
  // A thrown knife: kinematic with a solid box, flying up through a wheel's kinematic trigger
  // and a static trigger, and through a static solid block it must neither stop at nor report.
  auto& knife = StaticBox("Knife", {0, 0}, {0.2f, 1});
  knife.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  Body(knife).SetVelocity({0, 20});
  auto& wheel = StaticBox("Wheel", {0, 4}, {1, 1}, true);
  wheel.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  StaticBox("Zone", {0, 8}, {1, 1}, true);
  StaticBox("Block", {0, 12}, {1, 1});
  auto& log = Log(knife);
  auto& wheelLog = Log(wheel);

  Steps(50);  // 20 units of travel

  EXPECT_GT(knife.transform().position().y, 19);
  EXPECT_EQ(log.Count("trigger enter"), 2);
  EXPECT_EQ(log.Count("trigger exit"), 2);
  EXPECT_EQ(log.entries[0].other, "Wheel");
  EXPECT_EQ(log.Count("enter"), 0);
  EXPECT_EQ(wheelLog.Count("trigger enter"), 1);
}

TEST_F(Physics2DContacts, EachTriggerOfAKinematicBodyMeetsWhatItOverlaps) {
  // A bar carrying a trigger at each end, rising past a post on the right and a gate on the left.
  auto& bar = GameObject::Create("Bar");
  bar.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  Body(bar).SetVelocity({0, 20});
  for (float x : {-3.0f, 3.0f}) {
    auto& end = GameObject::Create(x < 0 ? "LeftEnd" : "RightEnd", &bar);
    end.transform().SetLocalPosition({x, 0, 0});
    auto& box = end.AddComponent<BoxCollider2D>();
    box.SetSize({0.5f, 0.5f});
    box.SetTrigger(true);
  }
  auto& post = Log(StaticBox("Post", {3, 4}, {1, 1}));
  auto& gate = Log(StaticBox("Gate", {-3, 8}, {1, 1}));

  Steps(40);  // 16 units of travel

  ASSERT_EQ(post.Count("trigger enter"), 1);
  EXPECT_EQ(post.First("trigger enter")->other, "RightEnd");
  ASSERT_EQ(gate.Count("trigger enter"), 1);
  EXPECT_EQ(gate.First("trigger enter")->other, "LeftEnd");
  EXPECT_EQ(post.Count("trigger exit") + gate.Count("trigger exit"), 2);
}

TEST_F(Physics2DContacts, MakingAColliderATriggerTakesEffectOnTheNextStep) {
  auto& platform = StaticBox("Platform", {0, 0}, {4, 1});
  auto& ball = Ball("Ball", {0, 1.2f});
  auto& log = Log(ball);
  Steps(60);
  ASSERT_EQ(log.Count("enter"), 1);
  float resting = ball.transform().position().y;

  platform.GetComponent<BoxCollider2D>()->SetTrigger(true);
  EXPECT_EQ(log.Count("exit"), 0);  // nothing changes before the step
  Steps(1);
  EXPECT_EQ(log.Count("exit"), 1);
  EXPECT_EQ(log.Count("trigger enter"), 1);
  Steps(60);
  EXPECT_LT(ball.transform().position().y, resting - 2);
}

TEST_F(Physics2DContacts, ACallbackMayDestroyOrDeactivateWhatItTouches) {
  // The ball deactivates a star it passes and destroys the platform it lands on, then hides
  // itself, all from its callbacks. The ball was made first, so its side of each pair hears first.
  class Breaker : public Behaviour {
   protected:
    void OnTriggerEnter2D(Collider2D& other) override { other.gameObject().SetActive(false); }
    void OnCollisionEnter2D(const Collision2D& c) override {
      Destroy(*c.gameObject);
      gameObject().SetActive(false);
    }
  };
  auto& ball = Ball("Ball", {0, 4});
  auto& log = Log(ball);
  ball.AddComponent<Breaker>();
  auto& star = StaticBox("Star", {0, 2}, {1, 1}, true);
  auto& starLog = Log(star);
  auto& platform = StaticBox("Platform", {0, 0}, {4, 1});
  int platformHeard = 0;
  Log(platform).heard = &platformHeard;

  Steps(40);
  EXPECT_FALSE(star.activeSelf());
  EXPECT_EQ(starLog.Count("trigger enter"), 0);  // hidden before its turn came
  EXPECT_EQ(log.Count("trigger exit"), 1);       // a deactivated trigger still ends the pair
  EXPECT_EQ(log.Count("enter"), 1);
  EXPECT_EQ(platformHeard, 0);  // being destroyed: it hears nothing more
  EXPECT_FALSE(ball.activeSelf());

  ball.SetActive(true);
  Steps(60);  // the platform is gone: the ball falls on
  EXPECT_LT(ball.transform().position().y, -2);
  EXPECT_EQ(log.Count("enter"), 1);
  EXPECT_EQ(log.Count("exit"), 0);  // its partner was deleted before the pair could end
}

TEST_F(Physics2DContacts, TimeScaleZeroStopsTheWorld) {
  StaticBox("Platform", {0, 0}, {4, 1});
  auto& ball = Ball("Ball", {0, 3});
  auto& log = Log(ball);
  Time::SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(ball.transform().position().y, 3);
  EXPECT_TRUE(log.entries.empty());
  Time::SetTimeScale(1);
  Frames(120);
  EXPECT_EQ(log.Count("enter"), 1);
}

TEST_F(Physics2DContacts, ColliderOnAChildMovesWithItsBodyAndTellsBothObjects) {
  auto& body = GameObject::Create("Body");
  body.transform().SetPosition({0, 3});
  body.AddComponent<Rigidbody2D>();
  auto& feet = GameObject::Create("Feet", &body);
  feet.transform().SetLocalPosition({0, -1});
  feet.AddComponent<BoxCollider2D>().SetSize({1, 0.5f});
  StaticBox("Platform", {0, 0}, {4, 1});
  auto& bodyLog = Log(body);
  auto& feetLog = Log(feet);
  Steps(100);
  // The feet rest on the platform top (0.5), so the body stands 1.25 above it.
  EXPECT_NEAR(body.transform().position().y, 1.75f, 0.03f);
  EXPECT_EQ(bodyLog.Count("enter"), 1);
  EXPECT_EQ(feetLog.Count("enter"), 1);
}

class Physics2DQueries : public test::Physics2DTest {};

TEST_F(Physics2DQueries, AreaQueryFindsOverlappingCollidersWithTheirTagsAtOnce) {
  auto& road = StaticBox("Road1", {0, 0}, {2, 2});
  road.SetTag("Road");
  auto& view = StaticBox("View", {3, 0}, {2, 2}, true);
  view.SetTag("MainCamera");
  StaticBox("Far", {10, 0}, {2, 2}).SetTag("Road");
  auto& hidden = StaticBox("Hidden", {0, 0}, {1, 1});
  hidden.SetActive(false);
  auto& off = StaticBox("Off", {0, 0}, {1, 1});
  off.GetComponent<BoxCollider2D>()->SetEnabled(false);
  // No step has run yet: the query brings the world up to date itself.
  auto found = physics.OverlapAreaAll({-0.5f, -0.5f}, {2.5f, 0.5f});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->tag(), "Road");
  EXPECT_EQ(found[1]->tag(), "MainCamera");

  view.layer = 5;
  EXPECT_EQ(physics.OverlapAreaAll({2.5f, 0.5f}, {-0.5f, -0.5f}, ~(1 << 5)).size(), 1u);
  EXPECT_EQ(physics.OverlapBoxAll({3, 0}, {1, 1}).size(), 1u);
  EXPECT_TRUE(physics.OverlapAreaAll({5, 5}, {6, 6}).empty());

  road.transform().SetPosition({20, 0});  // moved by code: found where it is now
  EXPECT_EQ(physics.OverlapBoxAll({20, 0}, {1, 1}).size(), 1u);
}

TEST_F(Physics2DQueries, RaycastFindsTheNearestColliderOrAllOfThem) {
  StaticBox("Upper", {0, -2}, {2, 1});
  auto& lower = StaticBox("Lower", {0, -5}, {2, 1});
  auto hit = physics.Raycast({0, 0}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "Upper");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.point.y, -1.5f, 1e-4f);
  EXPECT_EQ(hit.normal, Vec2(0, 1));

  auto all = physics.RaycastAll({0, 0}, {0, -1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider->gameObject().name(), "Lower");

  EXPECT_FALSE(physics.Raycast({0, 0}, {0, -1}, 1.0f));  // too short
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}));
  lower.layer = 3;
  EXPECT_EQ(physics.RaycastAll({0, 0}, {0, -1}, 100, 1 << 3).size(), 1u);
  // Starting inside a collider does not hit that collider.
  EXPECT_EQ(physics.Raycast({0, -2}, {0, -1}).collider->gameObject().name(), "Lower");
}

TEST_F(Physics2DQueries, DebugShapesOutlineEveryColliderInWorldSpace) {
  auto& box = StaticBox("Box", {1, 1}, {2, 2}, true);
  box.transform().SetLocalScale({2, 1, 1});
  Ball("Ball", {5, 5});
  GameObject::Create("Edge").AddComponent<EdgeCollider2D>();
  Steps(1);
  auto shapes = physics.DebugShapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_TRUE(shapes[0].trigger);
  ASSERT_EQ(shapes[0].points.size(), 4u);
  float minX = 100, maxX = -100;
  for (Vec2 p : shapes[0].points) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  EXPECT_NEAR(minX, -1, 1e-5f);
  EXPECT_NEAR(maxX, 3, 1e-5f);
  EXPECT_EQ(shapes[1].points.size(), 24u);
  EXPECT_FALSE(shapes[2].closed);
  EXPECT_EQ(shapes[2].points.size(), 2u);
}

}  // namespace
