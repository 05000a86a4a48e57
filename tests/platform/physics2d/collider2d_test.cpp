/*
 * Checks where 2D colliders sit in the world and what they take part in, using world-space numbers
 * worked out by hand. A test builds objects from the scene root, may run physics steps, and then
 * reads the result through rays, resting heights of dropped balls, logged contacts or debug
 * shapes. The two table-driven tests build a fresh hierarchy per row in one shared world, so each
 * row must clear up after itself before the next begins. Several tests query straight after a
 * change with no step between, and so rely on the ray query picking up pending changes.
 */
#include "platform/physics2d/collider2d.h"

#include "physics2d_fixture.h"
#include "platform/physics2d/edge_collider2d.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/util/log.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace platform;

namespace {

class Collider2DTest : public test::Physics2DTest {};

TEST_F(Collider2DTest, ShapeFollowsItsObjectsPositionScaleAndParent) {
  auto& stand = GameObject::Create("Stand");
  stand.transform().SetPosition({0, -1});
  auto& top = GameObject::Create("Top", &stand);
  top.transform().SetLocalScale({4, 2, 1});
  auto& box = top.AddComponent<BoxCollider2D>();
  box.SetOffset({0, 0.5f});  // the box spans 0..1 in its own space, 0..2 once scaled

  auto hit = physics.Raycast({1.9f, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 1, 1e-4f);
  EXPECT_FALSE(physics.Raycast({2.1f, 5}, {0, -1}));

  stand.transform().SetPosition({10, -1});  // moved by code, no body: the collider follows
  EXPECT_FALSE(physics.Raycast({1.9f, 5}, {0, -1}));
  EXPECT_TRUE(physics.Raycast({11.9f, 5}, {0, -1}));

  // The quarter turn maps (x, y) to (-y, x) about the stand, so the scaled box covers x 8..10 and
  // y -3..1, and the ray at x = 9 meets its upper end at y = 1.
  stand.transform().SetEulerAngles({0, 0, 90});  // turned: now 2 wide and 4 tall, left of x=10
  EXPECT_NEAR(physics.Raycast({9, 5}, {0, -1}).point.y, 1, 1e-3f);

  box.SetSize({1, 2});  // own space -0.5..1.5 in y: once scaled and turned, x from 7 to 11
  EXPECT_NEAR(physics.Raycast({0, 0}, {1, 0}).point.x, 7, 1e-3f);
  EXPECT_FALSE(physics.Raycast({8, 0}, {1, 0})) << "a ray starting inside does not hit it";
}

TEST_F(Collider2DTest, ConcavePolygonHoldsBallsWhereItsOutlineIs) {
  // A U shape: a notch with its floor at y = 1 between arms reaching y = 2.
  auto& cup = GameObject::Create("Cup");
  // The arms separate the true outline from its convex hull: a hull would fill the notch, and the
  // ball there would rest at 2.4 like the one on the arm, instead of at floor 1 plus radius 0.4.
  cup.AddComponent<PolygonCollider2D>().SetPoints(
      {{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}});
  auto& inNotch = Ball("InNotch", {0, 4}, 0.4f);
  auto& onArm = Ball("OnArm", {1.5f, 4}, 0.4f);
  Steps(100);
  EXPECT_NEAR(inNotch.transform().position().y, 1.4f, 0.02f);
  EXPECT_NEAR(onArm.transform().position().y, 2.4f, 0.02f);

  auto& again = Ball("Again", {0, 4}, 0.4f);
  auto& log = Log(again);
  Steps(100);
  EXPECT_EQ(log.Count("enter"), 1) << "one collider, one pair, however many pieces it has";
}

TEST_F(Collider2DTest, OutlineThatCrossesItselfIsReportedNotFatal) {
  // Opened before the points are set, so the message is caught whether it is logged by SetPoints
  // or during the step.
  log::Capture capture;
  GameObject::Create("Bowtie").AddComponent<PolygonCollider2D>().SetPoints(
      {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}});
  Steps(1);
  EXPECT_TRUE(capture.Contains("PolygonCollider2D on Bowtie: the outline crosses itself"));
  // The rejected outline leaves no shape at all in the world, not a partial one.
  EXPECT_TRUE(physics.DebugShapes().empty());
}

TEST_F(Collider2DTest, EdgeIsSolidFromBothSides) {
  GameObject::Create("Line").AddComponent<EdgeCollider2D>().SetPoints({{-2, 0}, {0, 0}, {2, 0}});
  auto& above = Ball("Above", {0.5f, 2});
  auto& below = Ball("Below", {-0.5f, -2});
  // Negative gravity scale makes this ball fall upwards, so it presses on the line from underneath
  // and rests one radius below it.
  Body(below).SetGravityScale(-1);
  Steps(100);
  EXPECT_NEAR(above.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(below.transform().position().y, -0.5f, 0.02f);
}

TEST_F(Collider2DTest, DisabledOrZeroSizedCollidersTakeNoPart) {
  auto& platform = StaticBox("Platform", {0, 0}, {4, 1});
  platform.GetComponent<BoxCollider2D>()->SetEnabled(false);
  auto& flat = StaticBox("Flat", {0, -3}, {4, 1});
  // Zero y scale leaves the box with no height. The ball must pass y = -3 without a logged
  // contact, which is why the check below asks for less than -4.
  flat.transform().SetLocalScale({1, 0, 1});
  auto& ball = Ball("Ball", {0, 3});
  auto& log = Log(ball);
  Steps(100);
  EXPECT_LT(ball.transform().position().y, -4);
  EXPECT_TRUE(log.entries.empty());

  platform.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Body(ball).SetPosition({0, 3});
  // The ball still carries the speed of its long fall, so it is cleared to make this drop start
  // from rest like the first.
  Body(ball).SetVelocity({0, 0});
  Steps(100);
  EXPECT_EQ(log.Count("enter"), 1);
}

// Colliders keep their placement and their body between steps until something they were placed
// from changes; each row changes one such thing after the first step and looks where the box is.
TEST_F(Collider2DTest, PlacementFollowsEveryChangeAboveTheCollider) {
  struct Case {
    const char* change;
    std::function<void(GameObject& top, GameObject& mid, GameObject& leaf)> apply;
    Vec2 ray;  // cast straight down from here
    // World height of the box's top under the ray. The untouched unit box has its top at 0.5, so a
    // y scale of 4 gives 2.
    float hitY;
    // Whether the hit must report a rigidbody, which shows that the collider was attached to or
    // released from a body as well as moved.
    bool onBody;
  };
  const std::vector<Case> cases = {
      {"a parent moved",
       [](GameObject& top, GameObject&, GameObject&) {
         top.transform().SetPosition({5, 0});
       },
       {5, 10},
       0.5f,
       false},
      {"a parent scaled",
       [](GameObject&, GameObject& mid, GameObject&) {
         mid.transform().SetLocalScale({1, 4, 1});
       },
       {0, 10},
       2,
       false},
      {"reparented under a still object",
       [](GameObject&, GameObject&, GameObject& leaf) {
         auto& other = GameObject::Create("Other");
         other.transform().SetPosition({5, 3});
         // Passing false keeps the local placement, so the leaf lands on the new parent and its
         // top is at 3 + 0.5 = 3.5.
         leaf.SetParent(&other, false);
       },
       {5, 10},
       3.5f,
       false},
      {"reparented under a body",
       [](GameObject&, GameObject&, GameObject& leaf) {
         auto& other = GameObject::Create("Other");
         other.transform().SetPosition({5, 3});
         // Kinematic, so gravity cannot pull the object down during the step and spoil the
         // expected height.
         other.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
         leaf.SetParent(&other, false);
       },
       {5, 10},
       3.5f,
       true},
      {"a body added above",
       [](GameObject&, GameObject& mid, GameObject&) {
         mid.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
       },
       {0, 10},
       0.5f,
       true},
      {"its body removed, then the parent moved",
       [this](GameObject& top, GameObject& mid, GameObject&) {
         auto& body = mid.AddComponent<Rigidbody2D>();
         body.SetBodyType(RigidbodyType2D::Kinematic);
         // This step attaches the collider to the body, and the one after Destroy lets it go
         // again. Without them the row would not cover a collider that had a body and lost it.
         Steps(1);
         Destroy(body);
         Steps(1);
         top.transform().SetPosition({5, 0});
       },
       {5, 10},
       0.5f,
       false},
      {"its body below the root carried off, then the collider moved in it",
       [this](GameObject& top, GameObject& mid, GameObject& leaf) {
         mid.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
         Steps(1);
         top.transform().SetPosition({5, 0});
         Steps(1);
         // The body has already followed the top to x = 5, so the local shift of 1 must be added
         // there: 1 + 0.5 = 1.5.
         leaf.transform().SetLocalPosition({0, 1, 0});
       },
       {5, 10},
       1.5f,
       true},
      {"its body scaled, the collider below it as it was",
       [this](GameObject&, GameObject& mid, GameObject&) {
         mid.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
         Steps(1);
         mid.transform().SetLocalScale({1, 4, 1});
       },
       {0, 10},
       2,
       true},
      {"the object carrying its body scaled evenly",
       [this](GameObject& top, GameObject& mid, GameObject&) {
         mid.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
         Steps(1);
         top.transform().SetLocalScale({3, 3, 1});
       },
       {0, 10},
       1.5f,
       true},
      {"a parent turned a quarter",
       [](GameObject&, GameObject& mid, GameObject&) {
         mid.transform().SetLocalScale({1, 4, 1});
         // Scaled to 1 by 4 and then turned, the box is 4 wide and 1 tall. The ray at x = 1.9
         // would miss it unturned, since it would then reach just 0.5 to the side.
         mid.transform().SetEulerAngles({0, 0, 90});
       },
       {1.9f, 10},
       0.5f,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    auto& top = GameObject::Create("Top");
    auto& mid = GameObject::Create("Mid", &top);
    auto& leaf = GameObject::Create("Leaf", &mid);
    leaf.AddComponent<BoxCollider2D>();
    Steps(1);
    // Confirms the starting placement, and also catches a box left at the origin by an earlier
    // row.
    ASSERT_NEAR(physics.Raycast({0, 10}, {0, -1}).point.y, 0.5f, 1e-4f);
    c.apply(top, mid, leaf);
    Steps(1);
    auto hit = physics.Raycast(c.ray, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, c.hitY, 1e-3f);
    EXPECT_EQ(hit.rigidbody != nullptr, c.onBody);
    Destroy(top);
    // In the reparenting rows the leaf hangs under an object outside Top's hierarchy, which needs
    // its own Destroy. Reading the leaf here depends on Destroy not deleting objects at once; the
    // frame below lets the removal finish.
    if (auto* other = leaf.parent(); other && other != &mid) Destroy(*other);
    Frames(1, 0.02f);
  }
}

// A collider on its body's own object is passed over while that body's transform is left alone
// and nothing else changes; each row changes one thing between two steps of a moving body and
// looks where the box is.
TEST_F(Collider2DTest, ColliderOnAMovingBodyFollowsEveryChangeBetweenSteps) {
  struct Case {
    const char* change;
    std::function<void(GameObject& mover, BoxCollider2D& box)> apply;
    float hitY;  // the box's top under a ray cast down at the body; NAN: nothing hit
    bool onBody;
  };
  const std::vector<Case> cases = {
      {"its object scaled",
       [](GameObject& mover, BoxCollider2D&) { mover.transform().SetLocalScale({1, 4, 1}); }, 2,
       true},
      {"its object scaled, then the body placed by code",
       [](GameObject& mover, BoxCollider2D&) {
         mover.transform().SetLocalScale({1, 4, 1});
         // Writes back the position the body already has, so the pending scale must survive a
         // placement that moves nothing.
         Body(mover).SetPosition(Body(mover).position());
       },
       2, true},
      {"resized", [](GameObject&, BoxCollider2D& box) { box.SetSize({1, 3}); }, 1.5f, true},
      {"disabled", [](GameObject&, BoxCollider2D& box) { box.SetEnabled(false); }, NAN, false},
      {"its object deactivated", [](GameObject& mover, BoxCollider2D&) { mover.SetActive(false); },
       NAN, false},
      {"its body destroyed", [](GameObject& mover, BoxCollider2D&) { Destroy(Body(mover)); },
       0.5f, false},
      {"moved under a raised object",
       [](GameObject& mover, BoxCollider2D&) {
         auto& stand = GameObject::Create("Stand");
         stand.transform().SetPosition({0, 3});
         mover.SetParent(&stand, false);
       },
       3.5f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    auto& mover = GameObject::Create("Mover");
    auto& body = mover.AddComponent<Rigidbody2D>();
    // Without gravity the body keeps y = 0 while it drifts along x, so the expected heights depend
    // on the row's change alone.
    body.SetGravityScale(0);
    body.SetVelocity({1, 0});
    auto& box = mover.AddComponent<BoxCollider2D>();
    Steps(5);
    const float x = mover.transform().position().x;
    ASSERT_NEAR(physics.Raycast({x, 10}, {0, -1}).point.y, 0.5f, 1e-4f);
    c.apply(mover, box);
    Steps(1);
    // The body has moved on during the step, so its x is read again for the ray.
    auto hit = physics.Raycast({mover.transform().position().x, 10}, {0, -1});
    // NAN compares unequal to everything, itself included, so the "nothing hit" rows need isnan.
    if (std::isnan(c.hitY)) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit.point.y, c.hitY, 1e-3f);
      EXPECT_EQ(hit.rigidbody != nullptr, c.onBody);
    }
    // One row puts the mover under a stand, so cleanup climbs to the topmost object and removes
    // the whole hierarchy.
    GameObject* root = &mover;
    while (root->parent()) root = root->parent();
    Destroy(*root);
    Frames(1, 0.02f);
  }
}

TEST_F(Collider2DTest, ADeactivatedParentTakesItsCollidersOutUntilItComesBack) {
  auto& top = GameObject::Create("Top");
  GameObject::Create("Leaf", &top).AddComponent<BoxCollider2D>();
  Steps(1);
  // The leaf's own active flag is not touched: its collider must drop out because of the parent,
  // and with no step before the ray.
  top.SetActive(false);
  EXPECT_FALSE(physics.Raycast({0, 10}, {0, -1}));
  top.SetActive(true);
  EXPECT_TRUE(physics.Raycast({0, 10}, {0, -1}));
}
}  // namespace
