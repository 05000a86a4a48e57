// Particles, trails, animators and meshes over game time.
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

class EffectsTest : public test::EngineTest {};

TEST_F(EffectsTest, BurstsEmitOnceACycleAndParticlesDie) {
  auto& p = GameObject::Create("Fx").AddComponent<ParticleSystem>();
  p.rateOverTime = 0;
  p.duration = 1;
  p.startLifetime = 0.5f;
  // The entry reads as time 0 in the cycle, 12 particles. With the rate at 0, every particle here
  // comes from a burst.
  p.bursts = {{0, 12}};
  Frames(1, 0.1f);
  EXPECT_EQ(p.particleCount(), 12);
  Frames(5, 0.1f);  // 0.6 s: the first ones are gone, no burst yet
  EXPECT_EQ(p.particleCount(), 0);
  // 1.1 s in total, so the one-second cycle has wrapped, and the new particles are still younger
  // than their 0.5 s lifetime.
  Frames(5, 0.1f);  // the next cycle bursts again
  EXPECT_EQ(p.particleCount(), 12);
}

TEST_F(EffectsTest, ContinuousEmissionFollowsTheRateAndStops) {
  auto& p = GameObject::Create("Fx").AddComponent<ParticleSystem>();
  p.rateOverTime = 20;
  p.startLifetime = 10;
  p.loop = false;
  p.duration = 1;
  // 52 frames make 1.04 s, just past the single cycle of 1 s. At 20 a second that gives about 20
  // particles, and their lifetime of 10 s keeps them all for the later checks.
  Frames(52, 0.02f);
  EXPECT_NEAR(p.particleCount(), 20, 1);
  EXPECT_FALSE(p.isPlaying());
  Frames(50, 0.02f);
  EXPECT_NEAR(p.particleCount(), 20, 1) << "stopped emitting";
  EXPECT_TRUE(p.isAlive());
  p.maxParticles = 25;
  p.Emit(100);
  // Emit stops at the cap: about 20 are alive, so only the missing few of the 100 are added.
  EXPECT_EQ(p.particleCount(), 25);
  // Passing true also removes the living particles; otherwise they would keep the system alive.
  p.Stop(true);
  EXPECT_FALSE(p.isAlive());
}

TEST_F(EffectsTest, EmitWorksWithoutPlaying) {
  auto& p = GameObject::Create("Fx").AddComponent<ParticleSystem>();
  p.playOnAwake = false;  // set after adding: still honoured, playing starts before frame one
  p.startLifetime = 5;
  p.Emit(3);
  Frames(2, 0.1f);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.particleCount(), 3);
}

TEST_F(EffectsTest, TrailRecordsMovementAndForgetsOldPoints) {
  GameObject& o = GameObject::Create("Orb");
  auto& trail = o.AddComponent<TrailRenderer>();
  // Kept off a multiple of the 0.05 s frame so rounding cannot decide whether a point has expired.
  // The points kept have ages 0, 0.05 and so on up to 0.25, which makes six.
  trail.time = 0.27f;
  for (int i = 0; i < 10; ++i) {
    o.transform().SetPosition({i * 0.5f, 0, 0});
    Frames(1, 0.05f);
  }
  EXPECT_EQ(trail.positionCount(), 6) << "points of the last quarter second";
  Frames(10, 0.05f);  // standing still adds nothing; old points go
  EXPECT_EQ(trail.positionCount(), 0);
  o.transform().SetPosition({0, 1, 0});
  Frames(1, 0.05f);
  EXPECT_EQ(trail.positionCount(), 1);
}

TEST_F(EffectsTest, AnimatorFollowsTriggersBoolsAndExitTimes) {
  auto& a = GameObject::Create("Badge").AddComponent<Animator>();
  std::vector<std::string> log;
  float lastT = -1;
  // The callbacks are, in order, for entering, for each update with the progress through the
  // state, and for leaving.
  a.AddState({"Idle", 1, true, [&] { log.push_back("idle"); }, nullptr, nullptr});
  a.AddState({"Pop", 0.5f, false, [&] { log.push_back("pop"); }, [&](float t) { lastT = t; },
              [&] { log.push_back("pop-out"); }});
  a.AddState({"Hidden", 1, false, [&] { log.push_back("hidden"); }, nullptr, nullptr});
  a.AddTransition({"Idle", "Pop", {{"Pop"}}});
  // No conditions, but the last flag makes it wait until Pop has played to its end.
  a.AddTransition({"Pop", "Idle", {}, true});
  // The empty source name is not tied to one state; the test takes this transition from Idle.
  a.AddTransition({"", "Hidden", {{"Level", AnimatorConditionMode::Greater, 2}}});
  Frames(1, 0.1f);
  EXPECT_EQ(a.currentState(), "Idle");

  a.SetTrigger("Pop");
  Frames(1, 0.1f);
  EXPECT_EQ(a.currentState(), "Pop");
  // Progress is a share of the state's length: 0.1 s of 0.5 s is 0.2.
  EXPECT_NEAR(lastT, 0.2f, 1e-4f);
  Frames(3, 0.1f);
  EXPECT_EQ(a.currentState(), "Pop") << "waits for its exit time; the trigger was used up";
  // 0.6 s since the trigger passes the length of 0.5 s. Pop's last update still reports exactly 1,
  // not the overshoot.
  Frames(2, 0.1f);
  EXPECT_EQ(a.currentState(), "Idle");
  EXPECT_FLOAT_EQ(lastT, 1);

  a.SetInteger("Level", 3);
  Frames(1, 0.1f);
  EXPECT_EQ(a.currentState(), "Hidden");
  // Level is still above 2, yet Hidden must not be entered again, so the log holds it once.
  Frames(1, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"idle", "pop", "pop-out", "idle", "hidden"}));
}

TEST(Mesh, ClosedShapesFaceOutwards) {
  for (auto mesh : {Mesh::Box({1, 2, 3}), Mesh::Sphere(1, 12)}) {
    ASSERT_EQ(mesh->triangles.size() % 3, 0u);
    for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
      Vec3 a = mesh->vertices[mesh->triangles[t]], b = mesh->vertices[mesh->triangles[t + 1]],
           c = mesh->vertices[mesh->triangles[t + 2]];
      // The shapes are centred on the origin, so the sum of a triangle's corners points outwards.
      // A positive dot product means its winding gives an outward normal too.
      EXPECT_GT(Vec3::Dot(Vec3::Cross(b - a, c - a), a + b + c), 0);
    }
  }
  // Six faces of two triangles with three indices each.
  EXPECT_EQ(Mesh::Box()->triangles.size(), 36u);
  auto quad = Mesh::Quad();
  Vec3 n =
      Vec3::Cross(quad->vertices[1] - quad->vertices[0], quad->vertices[2] - quad->vertices[0]);
  EXPECT_LT(n.z, 0) << "faces a camera in front of it";
}

}  // namespace
}  // namespace platform
