#include "platform/scene/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/object/game_object.h"
#include "platform/scene/application.h"

namespace platform {
namespace {
Engine* current = nullptr;

// Runs `f` on the systems there were when the pass began: a system made during the pass (Get on
// first use, say from a contact callback) would move the vector under a range loop.
template <class F>
void ForSystems(std::vector<std::unique_ptr<EngineSystem>>& systems, F f) {
  for (size_t i = 0, n = systems.size(); i < n; ++i) f(*systems[i]);
}
}  // namespace

Engine::Engine() : lifecycle_(scheduler_), scenes_(lifecycle_) {
  assert(!current && "only one engine at a time");
  current = this;
}

Engine::~Engine() {
  // Objects go first: their components may still talk to systems (physics bodies, sounds).
  scenes_.UnloadAll();
  closing_ = true;
  found_.clear();
  systems_.clear();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current && "no engine");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

Scheduler::Clocks Engine::clocks() const {
  return {time_.time, time_.unscaledTime, time_.frameCount, time_.fixedStepCount};
}

void Engine::AdvanceClocks(float realSeconds) {
  ++time_.frameCount;
  float real = std::max(realSeconds, 0.0f);
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  time_.deltaTime = std::min(real, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
}

// Systems are walked by index everywhere: one may be made on first use during another's pass
// (a contact callback reaching Engine::Get), which grows the list under the loop.
void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  // A tiny tolerance keeps 0.02 s frames from missing a step to rounding.
  while (fixedAccumulator_ + 1e-9 >= step && time_.timeScale > 0) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    lifecycle_.RunFixedUpdates();
    ForSystems(systems_, [&](EngineSystem& s) { s.FixedStep(time_.fixedDeltaTime); });
    ++time_.fixedStepCount;
    time_.inFixedStep = false;
    scheduler_.RunFixedWaits(clocks());
  }
}

// One frame. The order is fixed and every part of the runtime relies on it:
//  1. input        systems poll events into this frame's pointer, touch and key state;
//  2. fixed steps  Start for behaviours that have not started (so FixedUpdate follows Start),
//                  FixedUpdate, then physics and its contact callbacks, as often as the scaled
//                  time allows (none while the time scale is 0), then routines waiting for them;
//  3. Start        for behaviours that have not started, then Update, in creation order;
//  4. routines     whose waits are due (frames, game seconds, real seconds, conditions);
//  5. LateUpdate   (cameras follow here);
//  6. tweens       scaled and real-time;
//  7. end of frame routines waiting for it, then pending scene loads, then deferred destruction
//                  (last, because anything before may still expect a destroyed object to exist);
//  8. draw (only while the app is in front, see Application::InFront).
// Every pass iterates over a snapshot: what is made during a pass first runs in the next frame.
void Engine::Frame(float realSeconds) {
  AdvanceClocks(realSeconds);
  scheduler_.SetClocks(clocks());

  ForSystems(systems_, [](EngineSystem& s) { s.PollInput(); });

  lifecycle_.RunStarts();
  RunFixedSteps();

  lifecycle_.RunStarts();
  lifecycle_.RunUpdates();

  scheduler_.RunFrameWaits(clocks());

  lifecycle_.RunLateUpdates();

  ForSystems(systems_,
             [&](EngineSystem& s) { s.Animate(time_.deltaTime, time_.unscaledDeltaTime); });

  scheduler_.RunEndOfFrameWaits(clocks());
  ForSystems(systems_, [](EngineSystem& s) { s.EndOfFrame(); });
  scenes_.ProcessPendingLoads(time_.frameCount);
  lifecycle_.FlushDestroyed();

  if (Application::InFront()) ForSystems(systems_, [](EngineSystem& s) { s.Draw(); });
}

}  // namespace platform
