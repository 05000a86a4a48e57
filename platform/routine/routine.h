#pragma once
// Timed routines: C++20 coroutines that wait on the frame loop.
//
//   Routine Blink(Image& img) {
//     for (;;) { img.SetAlpha(0); co_await WaitSeconds(0.5f); img.SetAlpha(1); co_await
//     NextFrame(); }
//   }
//   behaviour.StartCoroutine(Blink(img));
//
// A routine may also `co_await` another Routine: it resumes when the inner one finishes.
// Routines are started on a behaviour (Behaviour::StartCoroutine), which owns them.
#include "platform/routine/coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/object/node_pool.h"

namespace platform {

class Behaviour;
struct RoutineEntry;

// What a suspended routine is waiting for.
struct Wait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedUpdate, Until };
  Kind kind = Kind::NextFrame;
  double until = 0;                 // clock value at which a timed wait is due
  std::function<bool()> condition;  // for Kind::Until
};

class Routine {
 public:
  struct promise_type {
    PLATFORM_NODE_POOL_ALLOCATION  // the coroutine's frame
    RoutineEntry* entry = nullptr;         // the started routine this frame belongs to
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine so it can be stopped; stays safe after the routine ends.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// --- Waits -------------------------------------------------------------------------------

// Base of the waits: records the wait on the routine's entry.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Resume in the next frame, after Update.
WaitAwaiter NextFrame();
// Resume once `seconds` of game clock have passed (stands still while the time scale is 0).
WaitAwaiter WaitSeconds(float seconds);
// Resume once `seconds` of real time have passed (goes on while paused).
WaitAwaiter WaitRealSeconds(float seconds);
// Resume at the end of this frame, after everything else ran and before drawing.
WaitAwaiter WaitEndOfFrame();
// Resume after the next fixed (physics) step.
WaitAwaiter WaitFixedUpdate();
// Resume in the first frame, checked after Update, in which `condition` is true.
// GCC 12 destroys the temporaries of a co_await expression twice when the routine is destroyed
// while it waits (its owner goes), so a condition that owns state (a shared_ptr capture) must
// wait from a local: `auto until = WaitUntil([load] {...}); co_await until;`.
WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace platform
