// One fixed step of the physics worlds with many bodies in contact: 500 2D bodies and 200 3D
// bodies piled up in a box. Every body is woken before each step (a zero push), so the worlds
// solve the whole pile each time instead of letting it fall asleep: the worst case of a busy
// scene.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/util/log.h"

using namespace platform;

namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 150;  // the bodies fall into a pile first

// Box2D's mass of the pile's shapes at density 1, given to the adapters' bodies as well, so that
// the two worlds of BesideBox2D simulate the same pile.
constexpr float kBoxMass = 0.8f * 0.8f;
constexpr float kCircleMass = b2_pi * 0.4f * 0.4f;

// A box of four static walls (no body: static colliders) around a grid of bodies.
void Build2D(int bodies) {
  auto& box = GameObject::Create("Box");
  const float half = 15;
  for (Vec2 wall : {Vec2{0, -half}, Vec2{0, half}, Vec2{-half, 0}, Vec2{half, 0}}) {
    auto& side = GameObject::Create("Wall", &box);
    side.transform().SetLocalPosition(wall);
    side.AddComponent<BoxCollider2D>().SetSize(wall.x == 0 ? Vec2{2 * half, 1} : Vec2{1, 2 * half});
  }
  for (int i = 0; i < bodies; ++i) {
    auto& go = GameObject::Create("Body");
    go.transform().SetPosition({-12.0f + float(i % 25), -12.0f + float(i / 25) * 1.1f});
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.SetMass(i % 2 ? kCircleMass : kBoxMass);
    if (i % 2)
      go.AddComponent<CircleCollider2D>().SetRadius(0.4f);
    else
      go.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.8f});
  }
}

// The bodies of type T on the scene's root objects.
template <class T>
std::vector<T*> BodiesOf(Engine& engine) {
  std::vector<T*> out;
  for (auto& root : engine.scenes().activeScene().rootObjects())
    if (auto* rb = root->GetComponent<T>()) out.push_back(rb);
  return out;
}

void BM_Physics2DStep500Bodies(benchmark::State& state) {
  log::SetQuiet(true);
  Engine engine;
  engine.scenes().Register(0, "Bench", [](Scene&) { Build2D(500); });
  engine.scenes().LoadNow(0);
  auto& physics = engine.Get<Physics2D>();
  auto bodies = BodiesOf<Rigidbody2D>(engine);
  auto step = [&] {
    for (auto* rb : bodies) rb->AddForce({0, 0});
    physics.FixedStep(kStep);
  };
  for (int i = 0; i < kWarmUpSteps; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_Physics2DStep500Bodies)->Unit(benchmark::kMicrosecond);

// The scene of Build2D made on Box2D directly, the way the adapters make it: bodies first, then
// the walls' static bodies, then the shapes in the colliders' order (boxes from their four
// corners), then each body's mass. The two worlds then stay the same to the bit, step for step.
std::unique_ptr<b2World> BuildBox2D(int bodies, std::vector<b2Body*>& dynamic) {
  auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  for (int i = 0; i < bodies; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(-12.0f + float(i % 25), -12.0f + float(i / 25) * 1.1f);
    def.angularDamping = 0.05f;
    dynamic.push_back(world->CreateBody(&def));
  }
  auto box = [](float halfWidth, float halfHeight) {
    b2Vec2 corners[] = {{-halfWidth, -halfHeight},
                        {halfWidth, -halfHeight},
                        {halfWidth, halfHeight},
                        {-halfWidth, halfHeight}};
    b2PolygonShape shape;
    shape.Set(corners, 4);
    return shape;
  };
  b2FixtureDef fixture;
  fixture.density = 1;
  fixture.friction = 0.4f;
  const float half = 15;
  for (b2Vec2 wall : {b2Vec2(0, -half), b2Vec2(0, half), b2Vec2(-half, 0), b2Vec2(half, 0)}) {
    b2BodyDef def;
    def.position = wall;
    b2PolygonShape shape = box(wall.x == 0 ? half : 0.5f, wall.x == 0 ? 0.5f : half);
    fixture.shape = &shape;
    world->CreateBody(&def)->CreateFixture(&fixture);
  }
  b2PolygonShape square = box(0.4f, 0.4f);
  b2CircleShape circle;
  circle.m_radius = 0.4f;
  for (int i = 0; i < bodies; ++i) {
    fixture.shape = i % 2 ? static_cast<b2Shape*>(&circle) : &square;
    dynamic[i]->CreateFixture(&fixture);
  }
  for (int i = 0; i < bodies; ++i) {
    b2MassData data;
    dynamic[i]->GetMassData(&data);
    float mass = i % 2 ? kCircleMass : kBoxMass;
    data.I = data.I * mass / data.mass;
    data.mass = mass;
    dynamic[i]->SetMassData(&data);
  }
  return world;
}

// Whether the adapters' bodies are where their twins in the direct world are.
bool SameWorld(const std::vector<Rigidbody2D*>& bodies, const std::vector<b2Body*>& direct) {
  for (size_t i = 0; i < bodies.size(); ++i) {
    b2Vec2 p = direct[i]->GetPosition();
    if (bodies[i]->position() != Vec2{p.x, p.y}) return false;
  }
  return true;
}

// The same pile stepped through the adapters and by Box2D directly, step for step in the same
// run, each reading back the poses of the bodies that moved (what a game draws): "ratio" is
// adapter time over Box2D time (target: at most 1.03). The two take turns at
// stepping first, so that neither always finds the caches the other left.
void BM_Physics2DStepBesideBox2D(benchmark::State& state) {
  log::SetQuiet(true);
  Engine engine;
  engine.scenes().Register(0, "Bench", [](Scene&) { Build2D(500); });
  engine.scenes().LoadNow(0);
  auto& physics = engine.Get<Physics2D>();
  auto bodies = BodiesOf<Rigidbody2D>(engine);
  std::vector<b2Body*> direct;
  auto world = BuildBox2D(500, direct);
  auto stepAdapter = [&] {
    for (auto* rb : bodies) rb->AddForce({0, 0});
    physics.FixedStep(kStep);
  };
  // What a game reads back after a step to draw its bodies, as the adapters write the awake ones'
  // poses into their transforms.
  std::vector<b2Transform> drawn(direct.size());
  auto stepDirect = [&] {
    for (b2Body* b : direct) b->ApplyForceToCenter(b2Vec2(0, 0), true);
    world->Step(kStep, 8, 3);
    for (size_t i = 0; i < direct.size(); ++i)
      if (direct[i]->IsAwake()) drawn[i] = direct[i]->GetTransform();
    benchmark::DoNotOptimize(drawn.data());
  };
  for (int i = 0; i < kWarmUpSteps; ++i) stepAdapter(), stepDirect();
  using Clock = std::chrono::steady_clock;
  auto timed = [](auto&& step) {
    auto t0 = Clock::now();
    step();
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  double adapter = 0, box2d = 0;
  bool adapterFirst = true;
  for (auto _ : state) {
    double a, b;
    if (adapterFirst) {
      a = timed(stepAdapter);
      b = timed(stepDirect);
    } else {
      b = timed(stepDirect);
      a = timed(stepAdapter);
    }
    adapterFirst = !adapterFirst;
    adapter += a;
    box2d += b;
    state.SetIterationTime(a);
  }
  if (!SameWorld(bodies, direct)) state.SkipWithError("the two worlds drifted apart");
  state.counters["box2d_us"] = box2d * 1e6 / double(state.iterations());
  state.counters["ratio"] = box2d > 0 ? adapter / box2d : 0;
}
BENCHMARK(BM_Physics2DStepBesideBox2D)->Unit(benchmark::kMicrosecond)->UseManualTime();

void Build3D(int bodies) {
  auto& box = GameObject::Create("Box");
  const float half = 5;
  for (Vec3 wall : {Vec3{0, -half, 0}, Vec3{0, half, 0}, Vec3{-half, 0, 0}, Vec3{half, 0, 0},
                    Vec3{0, 0, -half}, Vec3{0, 0, half}}) {
    auto& side = GameObject::Create("Wall", &box);
    side.transform().SetLocalPosition(wall);
    Vec3 size{2 * half, 2 * half, 2 * half};
    if (wall.x != 0) size.x = 0.5f;
    if (wall.y != 0) size.y = 0.5f;
    if (wall.z != 0) size.z = 0.5f;
    side.AddComponent<BoxCollider>().SetSize(size);
  }
  for (int i = 0; i < bodies; ++i) {
    auto& go = GameObject::Create("Body");
    go.transform().SetPosition(
        {-4.0f + float(i % 8), -4.0f + float(i / 40) * 1.1f, -4.0f + float(i / 8 % 5) * 1.6f});
    go.AddComponent<Rigidbody>();
    if (i % 2)
      go.AddComponent<SphereCollider>().SetRadius(0.4f);
    else
      go.AddComponent<BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
  }
}

void BM_Physics3DStep200Bodies(benchmark::State& state) {
  log::SetQuiet(true);
  Engine engine;
  engine.scenes().Register(0, "Bench", [](Scene&) { Build3D(200); });
  engine.scenes().LoadNow(0);
  auto& physics = engine.Get<Physics3D>();
  auto bodies = BodiesOf<Rigidbody>(engine);
  auto step = [&] {
    for (auto* rb : bodies) rb->AddForce({0, 0, 0});
    physics.FixedStep(kStep);
  };
  for (int i = 0; i < kWarmUpSteps; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_Physics3DStep200Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
