// One frame with 1,000 active objects and 200 running routines (tweens: tween_bench.cpp).
#include <benchmark/benchmark.h>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/util/log.h"

using namespace platform;

namespace {

// Each object turns in its own update, and some also run an endless routine that rescales the same
// transform; the scene is loaded before the timed loop, so building it is not measured.
class Spinner : public Behaviour {
 protected:
  void Update() override { transform().Rotate({0, 0, 90 * Time::deltaTime()}); }
};

Routine Pulse(Transform& t) {
  // Never finishes, so the routine count stays constant between frames; without the wait inside,
  // the loop would never hand control back.
  for (;;) {
    t.SetLocalScale(t.localScale() * 1.0001f);
    co_await NextFrame();
  }
}

void BM_FrameWithObjectsAndRoutines(benchmark::State& state) {
  log::SetQuiet(true);
  Engine engine;
  engine.scenes().Register(0, "Bench", [](Scene&) {
    for (int i = 0; i < 1000; ++i) {
      auto& go = GameObject::Create("o" + std::to_string(i));
      auto& s = go.AddComponent<Spinner>();
      // Objects 0 to 199 both turn and pulse; the other 800 only turn.
      if (i < 200) s.StartCoroutine(Pulse(go.transform()));
    }
  });
  engine.scenes().LoadNow(0);
  for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithObjectsAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
