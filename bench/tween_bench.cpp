// Tweens in a frame: 200 running tweens alone, and the frame target of the runtime (1,000 active
// objects, 200 routines and 200 tweens).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/util/log.h"

using namespace platform;

namespace {

// Times tweens in two settings. The first benchmark steps the TweenRunner directly, leaving the
// rest of the frame out; the second times engine.Frame with spinning objects, routines and tweens
// together. Both build their objects in a scene callback and start their tweens through
// StartTween, which makes them endless so the load stays the same for the whole run.
class Spinner : public Behaviour {
 protected:
  void Update() override { transform().Rotate({0, 0, 90 * Time::deltaTime()}); }
};

Routine Pulse(Transform& t) {
  for (;;) {
    // Growing by a factor gives the transform a new scale on each resume; 10,000 resumes make it
    // about 2.7 times as large.
    t.SetLocalScale(t.localScale() * 1.0001f);
    co_await NextFrame();
  }
}

// An endless tween of one of the common kinds, so every step does real work.
void StartTween(TweenRunner& tweens, Transform& t, int i) {
  // Durations run from 0.5 s (i = 0) to 0.99 s (i = 49) and then repeat, so the tweens do not all
  // turn round in the same frame.
  const float duration = 0.5f + 0.01f * (i % 50);
  Tween tween;
  switch (i % 4) {
    case 0:
      tween = tweens.MoveTo(t, {5, 3, 0}, duration).SetEase(Ease::InOutQuad);
      break;
    case 1:
      tween = tweens.ScaleTo(t, 2.1f, duration).SetEase(Ease::OutBack);
      break;
    case 2:
      tween = tweens.RotateTo(t, {0, 0, 135}, duration).SetEase(Ease::InOutSine);
      break;
    default:
      tween = tweens.LocalMoveTo(t, Axis::Y, -0.5f, duration).SetEase(Ease::OutQuad);
  }
  // Without endless loops each tween would end within a second, about 60 steps, and the rest of
  // the run would time an idle runner.
  tween.SetLoops(-1, LoopType::Yoyo);
}

void BM_Advance200Tweens(benchmark::State& state) {
  log::SetQuiet(true);
  Engine engine;
  engine.scenes().Register(0, "Bench", [](Scene&) {
    auto& tweens = Engine::Current().Get<TweenRunner>();
    for (int i = 0; i < 200; ++i)
      StartTween(tweens, GameObject::Create("t" + std::to_string(i)).transform(), i);
  });
  engine.scenes().LoadNow(0);
  engine.Frame(1.0f / 60);  // past the frame they were made in, where tweens stand still
  auto& tweens = engine.Get<TweenRunner>();
  for (auto _ : state) tweens.Animate(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_Advance200Tweens)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000Objects200Routines200Tweens(benchmark::State& state) {
  log::SetQuiet(true);
  Engine engine;
  engine.scenes().Register(0, "Bench", [](Scene&) {
    auto& tweens = Engine::Current().Get<TweenRunner>();
    for (int i = 0; i < 1000; ++i) {
      auto& go = GameObject::Create("o" + std::to_string(i));
      auto& s = go.AddComponent<Spinner>();
      if (i < 200) s.StartCoroutine(Pulse(go.transform()));
      // Objects 0 to 199 pulse, 200 to 399 tween and the other 600 only spin. Starting at 200
      // keeps the mix of the first benchmark: 50 tweens of each kind.
      if (i >= 200 && i < 400) StartTween(tweens, go.transform(), i);
    }
  });
  engine.scenes().LoadNow(0);
  for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWith1000Objects200Routines200Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
