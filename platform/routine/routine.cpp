/*
 * Passes control between nested coroutines and records their waits for the scheduler. Awaiting a
 * routine transfers straight into it, and its end transfers back. A wait suspends the whole nest,
 * leaving on the shared entry what to wait for and which coroutine to resume.
 */
#include "platform/routine/routine.h"

#include "platform/routine/scheduler.h"

namespace platform {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A nested routine hands control back to the one awaiting it.
  auto next = h.promise().continuation;
  // With nobody awaiting, the no-op handle returns control to the caller of resume().
  return next ? next : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  // Set before the inner routine runs, because its first wait needs the entry.
  handle_.promise().entry = awaiting.promise().entry;
  handle_.promise().continuation = awaiting;
  return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineEntry* entry = h.promise().entry;
  const auto& clocks = entry->scheduler->clocks();
  // This may be a nested coroutine; resuming it directly avoids going through the outer ones.
  entry->current = h;
  entry->wait = std::move(wait);
  // `until` arrives as a duration and becomes a clock time: 0.5 at game time 10 is due at 10.5.
  if (entry->wait.kind == Wait::Kind::GameSeconds) entry->wait.until += clocks.gameTime;
  if (entry->wait.kind == Wait::Kind::RealSeconds) entry->wait.until += clocks.realTime;
  entry->suspendedAtFrame = clocks.frame;
  entry->suspendedAtFixedStep = clocks.fixedSteps;
}

namespace {
WaitAwaiter Awaiting(Wait::Kind kind, double seconds = 0, std::function<bool()> condition = {}) {
  return {Wait{kind, seconds, std::move(condition)}};
}
}  // namespace

WaitAwaiter NextFrame() { return Awaiting(Wait::Kind::NextFrame); }
WaitAwaiter WaitSeconds(float seconds) { return Awaiting(Wait::Kind::GameSeconds, seconds); }
WaitAwaiter WaitRealSeconds(float seconds) { return Awaiting(Wait::Kind::RealSeconds, seconds); }
WaitAwaiter WaitEndOfFrame() { return Awaiting(Wait::Kind::EndOfFrame); }
WaitAwaiter WaitFixedUpdate() { return Awaiting(Wait::Kind::FixedUpdate); }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return Awaiting(Wait::Kind::Until, 0, std::move(condition));
}

}  // namespace platform
