// How the object runtime scales with the size of a scene: a frame, a scene load and a scene
// unload at 1,000, 10,000 and 100,000 objects: bare ("components:0"), with a behaviour on every
// object (1), with a sprite renderer on every object (2, a behaviour that registers to draw), or
// with a behaviour on every object that runs a routine (3, waiting in the frame and stopped on
// unload).
// The "per_object" counter is the time of one iteration divided by the objects: it should stay
// flat as the scene grows.
#include <benchmark/benchmark.h>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/util/log.h"

using namespace platform;

namespace {

constexpr int kSceneIndex = 1, kEmptyIndex = 0;

class Drifter : public Behaviour {
 protected:
  void Update() override { transform().Translate({0.001f, 0, 0}); }
};

Routine Blink(Transform& t) {
  for (;;) {
    co_await WaitSeconds(0.5f);
    t.SetLocalScale(t.localScale() * -1.0f);
  }
}

class Blinker : public Behaviour {
 protected:
  void Awake() override { StartCoroutine(Blink(transform())); }
};

// Groups of four: a root with three children, as spawned things and small panels are made.
void BuildObjects(int count, int components) {
  GameObject* root = nullptr;
  for (int i = 0; i < count; ++i) {
    auto& go = GameObject::Create("o", i % 4 ? root : nullptr);
    if (i % 4 == 0) root = &go;
    if (components == 1) go.AddComponent<Drifter>();
    if (components == 2) go.AddComponent<SpriteRenderer>();
    if (components == 3) go.AddComponent<Blinker>();
  }
}

struct SceneBench {
  explicit SceneBench(const benchmark::State& state)
      : count(int(state.range(0))), components(int(state.range(1))) {
    log::SetQuiet(true);
    engine.scenes().Register(kEmptyIndex, "Empty", [](Scene&) {});
    engine.scenes().Register(kSceneIndex, "Objects",
                             [this](Scene&) { BuildObjects(count, components); });
  }
  void Report(benchmark::State& state) const {
    state.counters["per_object"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
  int count;
  int components;
  Engine engine;
};

void BM_SceneFrame(benchmark::State& state) {
  SceneBench bench(state);
  bench.engine.scenes().LoadNow(kSceneIndex);
  bench.engine.Frame(1.0f / 60);  // past the Start calls
  for (auto _ : state) bench.engine.Frame(1.0f / 60);
  bench.Report(state);
}

void BM_SceneLoad(benchmark::State& state) {
  SceneBench bench(state);
  for (auto _ : state) {
    state.PauseTiming();
    bench.engine.scenes().LoadNow(kEmptyIndex);
    state.ResumeTiming();
    bench.engine.scenes().LoadNow(kSceneIndex);
  }
  bench.Report(state);
}

void BM_SceneUnload(benchmark::State& state) {
  SceneBench bench(state);
  for (auto _ : state) {
    state.PauseTiming();
    bench.engine.scenes().LoadNow(kSceneIndex);
    state.ResumeTiming();
    bench.engine.scenes().LoadNow(kEmptyIndex);
  }
  bench.Report(state);
}

void SceneSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"objects", "components"})->Unit(benchmark::kMillisecond);
  for (int components : {0, 1, 2, 3})
    for (int count : {1000, 10000, 100000}) b->Args({count, components});
}
BENCHMARK(BM_SceneFrame)->Apply(SceneSizes);
BENCHMARK(BM_SceneLoad)->Apply(SceneSizes)->Iterations(5);
BENCHMARK(BM_SceneUnload)->Apply(SceneSizes)->Iterations(5);

}  // namespace
