#pragma once
// Runs started routines when their waits are due. Owned by the engine; one per app.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/ref.h"
#include "platform/routine/routine.h"

namespace platform {

class Scheduler;

struct RoutineEntry {
  PLATFORM_NODE_POOL_ALLOCATION
  uint64_t id = 0;
  Scheduler* scheduler = nullptr;
  Behaviour* owner = nullptr;
  std::shared_ptr<bool> ownerAlive;
  bool isInvoke = false;  // started by Invoke/InvokeRepeating
  Routine root;
  std::coroutine_handle<> current;  // innermost routine that is suspended
  Wait wait;
  uint64_t suspendedAtFrame = 0;
  uint64_t suspendedAtFixedStep = 0;
  bool running = false;
  bool stopped = false;
  // The owner's other routines, in the order they started (while the owner lives): stopping a
  // behaviour's routines looks at its own, not at every routine of the app.
  RoutineEntry* previousOfOwner = nullptr;
  RoutineEntry* nextOfOwner = nullptr;
};

class Scheduler {
 public:
  // Clock readings the waits compare against; the engine sets them each frame.
  struct Clocks {
    double gameTime = 0;
    double realTime = 0;
    uint64_t frame = 0;
    uint64_t fixedSteps = 0;
  };

  ~Scheduler();

  RoutineHandle Start(Behaviour& owner, Routine routine, bool isInvoke = false);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour& owner);
  void StopInvokes(const Behaviour& owner);
  bool HasInvokes(const Behaviour& owner) const;
  bool IsRunning(RoutineHandle handle) const;

  // Resumes routines whose waits are due. Each call looks only at routines that existed when it
  // began; routines started meanwhile are looked at in the next call.
  void RunFrameWaits(const Clocks& clocks);  // next frame, seconds, real seconds, until
  void RunFixedWaits(const Clocks& clocks);  // after a fixed step
  void RunEndOfFrameWaits(const Clocks& clocks);

  size_t count() const { return slots_.size(); }
  // The clocks at the time of the current call (the waits read these to compute due times).
  const Clocks& clocks() const { return clocks_; }
  void SetClocks(const Clocks& c) { clocks_ = c; }

 private:
  // What a pass reads of a routine before it reads the routine itself, copied from its entry
  // whenever it suspends: in a large app the entries are out of cache, and most wait seconds.
  struct Slot {
    Wait::Kind kind;
    double until;
    uint64_t frame;
    uint64_t fixedStep;
    std::unique_ptr<RoutineEntry> entry;
  };
  // Whether the wait may end in `phase`; a WaitUntil's condition is asked later.
  bool MayBeDue(const Slot& s, Wait::Kind phase) const;
  void Resume(Slot& s);
  void MarkStopped(RoutineEntry& e);
  void StopEntry(RoutineEntry& e);
  void Run(Wait::Kind phase, const Clocks& clocks);
  void Compact();
  static void Unlink(RoutineEntry& e);
  // The first routine `owner` holds (in the order they started), or nullptr.
  static RoutineEntry* FirstOf(const Behaviour& owner);

  std::vector<Slot> slots_;  // in the order they started
  size_t stopped_ = 0;       // stopped entries still in slots_
  Clocks clocks_;
  uint64_t lastId_ = 0;
};

}  // namespace platform
