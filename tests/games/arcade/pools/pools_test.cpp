/*
 * Checks pooled copies, weighted draws, the single-instance lookup and the 2D turn towards a
 * target. The pool tests reach pools through the static PoolManager, which finds the same pool for
 * each Template that Tile builds under one name. A copy counts as free while it is inactive, so
 * the tests switch copies on and off by hand to steer what Get returns. The draw tests seed Random
 * first where the outcome depends on chance.
 */
#include <gtest/gtest.h>

#include "games/arcade/pools/look_at_2d.h"
#include "games/arcade/pools/pool_manager.h"
#include "games/arcade/pools/singleton_mono.h"
#include "games/arcade/pools/spawn_chance.h"
#include "platform/math/mathf.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/scene/find.h"
#include "platform/util/random.h"
#include "support/engine_fixture.h"

using namespace platform;
using namespace games::pools;

namespace {

class Marker : public Behaviour {};

// The builder names its object "TileBuilt", so a copy called just "Tile" shows that the pool
// renamed it. Each call makes a new Template, yet equal names must lead to the same pool.
Template Tile(const std::string& name = "Tile") {
  return {name, [name](GameObject* parent) -> GameObject& {
            GameObject& o = GameObject::Create(name + "Built", parent);
            o.AddComponent<Marker>();
            return o;
          }};
}

class PoolTest : public test::EngineTest {
 protected:
  // The pools are static and would carry over into the next test. This body runs before the
  // EngineTest base is torn down, so the engine is still there while the copies go.
  ~PoolTest() override { PoolManager::DisposeAll(); }
};

TEST_F(PoolTest, CopiesAreParkedInactiveUnderANamedHolder) {
  Random::InitState(5);
  GameObject& copy = PoolManager::Get(Tile());
  Pool& pool = PoolManager::poolOf(Tile());
  EXPECT_EQ(pool.size(), 1u);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.name(), "Tile");
  EXPECT_EQ(copy.transform().position(), Pool::kParkedPosition);
  ASSERT_EQ(copy.parent(), pool.holder());
  const std::string holder = pool.holder()->name();
  // rfind from position 0 is a prefix test. "Pool_Tile_" has 10 characters, so substr(10) below
  // leaves just the number.
  ASSERT_EQ(holder.rfind("Pool_Tile_", 0), 0u) << holder;
  const int number = std::stoi(holder.substr(10));
  EXPECT_GE(number, 0);
  EXPECT_LT(number, 10000);
}

TEST_F(PoolTest, GetCyclesThroughFreeCopiesAndGrowsWhenAllAreActive) {
  PoolManager::Add(Tile(), 3);
  Pool& pool = PoolManager::poolOf(Tile());
  PoolManager::Add(Tile(), 9);  // a second Add keeps the first pool
  ASSERT_EQ(pool.size(), 3u);

  // Get hands out the copy inactive and does not mark it as taken; it stays free until the caller
  // activates it.
  GameObject& a = pool.Get();
  EXPECT_EQ(&pool.Get(), &a) << "not activated yet: the same copy again";
  a.SetActive(true);
  GameObject& b = pool.Get();
  EXPECT_NE(&b, &a);
  b.SetActive(true);
  GameObject& c = pool.Get();
  c.SetActive(true);
  GameObject& d = pool.Get();  // all three in use
  EXPECT_EQ(pool.size(), 4u);
  EXPECT_FALSE(d.activeSelf());
  EXPECT_EQ(&d, pool.copies().back().get());

  // d has to be activated too, or it would be a second free copy and the search could stop there
  // instead of at b.
  b.SetActive(false);
  d.SetActive(true);
  EXPECT_EQ(&pool.Get(), &b) << "search wraps round to the freed copy";
  EXPECT_EQ(pool.size(), 4u);
}

TEST_F(PoolTest, FreeAllDisposeAndDisposeAll) {
  PoolManager::Add(Tile("A"), 2);
  PoolManager::Add(Tile("B"), 1);
  GameObject& a = PoolManager::Get(Tile("A"));
  a.SetActive(true);
  a.transform().SetPosition({1, 2, 3});
  PoolManager::FreeAll();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.transform().position(), (Vec3{1, 2, 3})) << "freed copies keep their place";

  // A plain reference would dangle once the copy is destroyed; the Ref turns false instead, so it
  // can be tested after the frame.
  Ref<GameObject> held = a;
  PoolManager::Dispose(Tile("A"));
  Frames(1);
  EXPECT_FALSE(held);
  ASSERT_NE(PoolManager::Find(Tile("A")), nullptr) << "the empty pool stays registered";
  EXPECT_EQ(PoolManager::Find(Tile("A"))->size(), 0u);
  EXPECT_TRUE(PoolManager::Find(Tile("A"))->holder());

  PoolManager::DisposeAll();
  EXPECT_EQ(PoolManager::poolCount(), 0u);
  EXPECT_NE(PoolManager::Get<Marker>(Tile("B")), nullptr) << "a fresh pool after DisposeAll";
}

TEST_F(PoolTest, APoolWhoseSceneWentStartsOverInTheNextScene) {
  // Loading a scene destroys the copy, but the static manager lives on. The next Get must not hand
  // out the dead copy, and a size of 1 shows that it is no longer counted.
  GameObject& first = PoolManager::Get(Tile());
  Ref<GameObject> old = first;
  engine.scenes().LoadNow(test::kEmptyScene);
  ASSERT_FALSE(old);
  GameObject& copy = PoolManager::Get(Tile());
  EXPECT_EQ(PoolManager::poolOf(Tile()).size(), 1u);
  EXPECT_EQ(copy.parent(), PoolManager::poolOf(Tile()).holder());
}

Template Weighted(int i) { return Tile("T" + std::to_string(i)); }

TEST(SpawnChanceTest, SlotsFollowTheWeightsAndDrawsTheirShare) {
  // Each weight becomes that many slots holding the object's index, and weight 0 adds none. With 6
  // slots, 6000 draws give about 1000 per slot, hence 3000, 2000 and 1000.
  SpawnChance spc({{Weighted(0), 3}, {Weighted(1), 2}, {Weighted(2), 1}, {Weighted(3), 0}});
  EXPECT_EQ(spc.slots(), (std::vector<int>{0, 0, 0, 1, 1, 2}));
  Random::InitState(11);
  int counts[4] = {};
  for (int i = 0; i < 6000; ++i) ++counts[spc.GetItemId()];
  EXPECT_NEAR(counts[0], 3000, 200);
  EXPECT_NEAR(counts[1], 2000, 200);
  EXPECT_NEAR(counts[2], 1000, 150);
  EXPECT_EQ(counts[3], 0);
}

TEST(SpawnChanceTest, NextStepsFromWhatTheLastDrawLeftAndWraps) {
  // With equal weights slot and index are the same. Stepping starts from 0, so the calls give 1,
  // 2, 3 and then 0.
  SpawnChance even({{Weighted(0), 1}, {Weighted(1), 1}, {Weighted(2), 1}, {Weighted(3), 1}});
  for (int i = 0; i < 3; ++i) even.GetItemIdNext();
  EXPECT_EQ(even.GetItemIdNext(), 0) << "after index 3 comes 0";

  // Weights 1, 5: a draw of slot 4 (object 1) steps on from 4, which wraps to 0.
  SpawnChance uneven({{Weighted(0), 1}, {Weighted(1), 5}});
  for (int seed = 0; seed < 200; ++seed) {
    // Seeding twice with the same value replays the draw: the test reads the slot first, then
    // GetItemId lands on that same slot.
    Random::InitState(seed);
    int slot = Random::Range(0, 6);
    Random::InitState(seed);
    const int drawn = uneven.GetItemId();
    const int next = uneven.GetItemIdNext();
    EXPECT_EQ(drawn, slot == 0 ? 0 : 1);
    // The step wraps at the number of objects, 2, not at the 6 slots. Slot 0 steps to 1; slots 1
    // to 5 step to 2 to 6 and give 0.
    EXPECT_EQ(next, slot + 1 >= 2 ? 0 : 1) << "slot " << slot;
  }
}

TEST(SpawnChanceTest, NoPositiveWeightWarnsAndDrawsTheFirst) {
  log::Capture capture;
  SpawnChance spc({{Weighted(0), 0}});
  EXPECT_TRUE(capture.Contains("no template has a positive weight"));
  EXPECT_EQ(spc.GetItemId(), 0);
  EXPECT_EQ(spc.GetItemIdNext(), 0);
}

class Solo : public SingletonMono<Solo> {};
using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, KeepsTheComponentUntilItIsDestroyedThenFindsTheNextScenesOne) {
  EXPECT_EQ(Solo::instance(), nullptr);
  Solo& first = GameObject::Create("Solo").AddComponent<Solo>();
  EXPECT_EQ(Solo::instance(), &first);
  // A second component must not replace the one already found.
  GameObject::Create("Other").AddComponent<Solo>();
  EXPECT_EQ(Solo::instance(), &first);
  // The load destroys both components, so the remembered one must be dropped and looked up anew.
  engine.scenes().LoadNow(test::kEmptyScene);
  Solo& next = GameObject::Create("Solo").AddComponent<Solo>();
  EXPECT_EQ(Solo::instance(), &next);
}

TEST(LookAt2DTest, TurnsTheXAxisOntoTheLineByAtMostAQuarterTurn) {
  struct Case {
    float angle;
    Vec2 target;
    float expected;
  } cases[] = {
      {0, {1, 1}, 45},     // ahead-left: x axis to the target
      {0, {-1, 1}, 315},   // behind: the other end of the line (135 + 180)
      {170, {1, 0}, 180},  // target behind an object facing left
      {0, {0, 1}, 90},     // exactly 90 degrees: straight to the target
      {0, {0, -1}, -90},   // exactly -90 degrees, too
      {33, {0, 0}, 33},    // target at its own position: kept
  };
  // From 170 degrees a target at angle 0 is more than a quarter turn away, so the other end of the
  // line is used: 0 + 180 = 180, a turn of just 10.
  for (const Case& c : cases) {
    float got = LookAt2DAngle({0, 0}, c.angle, c.target);
    // DeltaAngle compares modulo a full turn, so 315 and -45 count as equal.
    EXPECT_NEAR(mathf::DeltaAngle(got, c.expected), 0, 1e-3f)
        << c.angle << " -> (" << c.target.x << ", " << c.target.y << "): " << got;
  }
}

TEST_F(SingletonTest, LookAt2DSetsTheObjectOrTheBody) {
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({2, 3, 0});
  GameObject& o = GameObject::Create("Turned");
  o.transform().SetPosition({2, 1, 5});
  o.transform().SetEulerAngles({0, 0, 10});
  // The target is straight above, at 90 degrees and 80 away from the current 10, so the x axis
  // points right at it. The depth of 5 must survive the turn.
  LookAt2D(o.transform(), target.transform());
  EXPECT_NEAR(o.transform().eulerAngles().z, 90, 1e-3f);
  EXPECT_NEAR(o.transform().position().z, 5, 1e-6f);

  auto& body = GameObject::Create("Body").AddComponent<Rigidbody2D>();
  body.SetPosition({0, 3});
  body.SetRotation(170);
  LookAt2D(body, target.transform());
  EXPECT_NEAR(mathf::DeltaAngle(body.rotation(), 180), 0, 1e-3f);
}

}  // namespace
