/*
 * Passes a behaviour's requests on to the engine: changes of the enabled flag go to the lifecycle,
 * routines to the scheduler with this behaviour as their owner. Delayed and repeating calls are
 * routines as well, small coroutines that wait and then call the function.
 */
#include "platform/object/behaviour.h"

#include "platform/object/game_object.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {
Scheduler& scheduler() { return Engine::Current().scheduler(); }

// fn is taken by value so that it lives in the coroutine's frame during the wait; a reference
// could dangle by the time the call is due.
Routine CallAfter(std::function<void()> fn, float delay) {
  co_await WaitSeconds(delay);
  fn();
}

Routine CallRepeating(std::function<void()> fn, float delay, float rate) {
  co_await WaitSeconds(delay);
  // Has no end of its own and runs until it is stopped. Each new wait begins only after fn has
  // returned.
  for (;;) {
    fn();
    co_await WaitSeconds(rate);
  }
}
}  // namespace

void Behaviour::Update() { Engine::Current().lifecycle().NoteNoStep(*this, kSkipUpdate); }
void Behaviour::FixedUpdate() { Engine::Current().lifecycle().NoteNoStep(*this, kSkipFixedUpdate); }
void Behaviour::LateUpdate() { Engine::Current().lifecycle().NoteNoStep(*this, kSkipLateUpdate); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the lifecycle is told, so that whatever it runs in answer reads the new value.
  enabled_ = on;
  Engine::Current().lifecycle().EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  // An inactive object cannot start routines: they would run for something out of play.
  if (!gameObject().activeInHierarchy() || destroying()) return {};
  return scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { scheduler().Stop(handle); }
void Behaviour::StopAllCoroutines() { scheduler().StopAll(*this); }

RoutineHandle Behaviour::Invoke(std::function<void()> fn, float delaySeconds) {
  // Drops fn and returns an empty handle. The enabled flag is not asked, so a disabled behaviour
  // on an active object can still schedule calls.
  if (!gameObject().activeInHierarchy() || destroying()) return {};
  return scheduler().Start(*this, CallAfter(std::move(fn), delaySeconds), true);
}

RoutineHandle Behaviour::InvokeRepeating(std::function<void()> fn, float delaySeconds,
                                         float rateSeconds) {
  if (!gameObject().activeInHierarchy() || destroying()) return {};
  return scheduler().Start(*this, CallRepeating(std::move(fn), delaySeconds, rateSeconds), true);
}

void Behaviour::CancelInvoke() { scheduler().StopInvokes(*this); }
bool Behaviour::IsInvoking() const { return scheduler().HasInvokes(*this); }

}  // namespace platform
