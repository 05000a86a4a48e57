// One fixed step of the physics worlds with many bodies in contact: 500 2D bodies and 200 3D
// bodies piled up in a box. Every body is woken before each step (a zero push), so the worlds
// solve the whole pile each time instead of letting it fall asleep: the worst case of a busy
// scene.
#include <benchmark/benchmark.h>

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
    go.AddComponent<Rigidbody2D>();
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
