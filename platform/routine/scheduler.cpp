/*
 * Keeps started routines in slots_ and resumes each when its wait is due. Start links an entry
 * into its owner's list and runs it to its first wait; Run then tests the compact slot first, next
 * the entry, and calls Resume. Stopping only marks an entry and frees its coroutine, while Compact
 * removes the slot at the end of a pass, so indices and list links hold during one.
 */
#include "platform/routine/scheduler.h"

#include <algorithm>

#include "platform/object/behaviour.h"

namespace platform {

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine, bool isInvoke) {
  // An empty Routine counts as done too; both give the handle with id 0, which matches no entry
  // since ids start at 1.
  if (routine.done()) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = ++lastId_;
  entry->scheduler = this;
  entry->owner = &owner;
  entry->ownerAlive = owner.lifeline().token();
  entry->isInvoke = isInvoke;
  entry->root = std::move(routine);
  entry->root.handle().promise().entry = entry.get();
  entry->current = entry->root.handle();
  // The entry lives on the heap, so this reference holds even when slots_ grows and moves its
  // slots.
  RoutineEntry& e = *entry;
  const size_t index = slots_.size();
  slots_.push_back({Wait::Kind::NextFrame, 0, 0, 0, std::move(entry)});
  // The owner points at its newest routine; older ones are reached through previousOfOwner.
  e.previousOfOwner = owner.routines_;
  if (owner.routines_) owner.routines_->nextOfOwner = &e;
  owner.routines_ = &e;
  // Runs at once up to its first wait, so what a routine does before waiting happens in the
  // caller's frame.
  Resume(slots_[index]);
  // A routine that finished or stopped itself during that first run has an empty root by now, so
  // the caller gets the empty handle.
  return e.stopped && e.root.done() ? RoutineHandle{} : RoutineHandle{e.id};
}

void Scheduler::MarkStopped(RoutineEntry& e) {
  if (e.stopped) return;
  e.stopped = true;
  ++stopped_;
}

void Scheduler::StopEntry(RoutineEntry& e) {
  if (e.stopped) return;
  MarkStopped(e);
  // A routine that stops itself is destroyed once it has suspended.
  if (!e.running) e.root = Routine{};
}

void Scheduler::Stop(RoutineHandle handle) {
  for (auto& s : slots_)
    if (s.entry->id == handle.id) StopEntry(*s.entry);
}

RoutineEntry* Scheduler::FirstOf(const Behaviour& owner) {
  RoutineEntry* e = owner.routines_;
  while (e && e->previousOfOwner) e = e->previousOfOwner;
  return e;
}

void Scheduler::StopAll(const Behaviour& owner) {
  // StopEntry leaves the links alone, so the walk can go on from an entry it has just stopped.
  for (RoutineEntry* e = FirstOf(owner); e; e = e->nextOfOwner) StopEntry(*e);
}

void Scheduler::StopInvokes(const Behaviour& owner) {
  for (RoutineEntry* e = FirstOf(owner); e; e = e->nextOfOwner)
    if (e->isInvoke) StopEntry(*e);
}

bool Scheduler::HasInvokes(const Behaviour& owner) const {
  for (const RoutineEntry* e = owner.routines_; e; e = e->previousOfOwner)
    if (e->isInvoke && !e->stopped) return true;
  return false;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) {
    return s.entry->id == handle.id && !s.entry->stopped;
  });
}

bool Scheduler::MayBeDue(const Slot& s, Wait::Kind phase) const {
  // A wait begun in frame 7 can end in frame 8 at the earliest, even WaitSeconds(0).
  const bool laterFrame = clocks_.frame > s.frame;
  switch (s.kind) {
    case Wait::Kind::NextFrame:
    case Wait::Kind::Until:
      return phase == Wait::Kind::NextFrame && laterFrame;
    case Wait::Kind::GameSeconds:
      return phase == Wait::Kind::NextFrame && laterFrame && clocks_.gameTime >= s.until;
    case Wait::Kind::RealSeconds:
      return phase == Wait::Kind::NextFrame && laterFrame && clocks_.realTime >= s.until;
    case Wait::Kind::EndOfFrame:
      return phase == Wait::Kind::EndOfFrame;
    case Wait::Kind::FixedUpdate:
      // With 3 recorded as the step count, the wait is due once the count reaches 4.
      return phase == Wait::Kind::FixedUpdate && clocks_.fixedSteps > s.fixedStep;
  }
  return false;
}

// `s` may move while the routine runs (a routine it starts grows slots_): it is found again by
// its entry's place, which only Compact changes.
void Scheduler::Resume(Slot& s) {
  RoutineEntry& e = *s.entry;
  const size_t index = size_t(&s - slots_.data());
  e.running = true;
  e.current.resume();
  e.running = false;
  if (e.root.done()) MarkStopped(e);
  if (e.stopped) e.root = Routine{};
  // MayBeDue reads only the slot, so the new wait has to be copied out of the entry after every
  // resume.
  Slot& now = slots_[index];
  now.kind = e.wait.kind;
  now.until = e.wait.until;
  now.frame = e.suspendedAtFrame;
  now.fixedStep = e.suspendedAtFixedStep;
}

void Scheduler::Run(Wait::Kind phase, const Clocks& clocks) {
  clocks_ = clocks;
  const size_t n = slots_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!MayBeDue(slots_[i], phase)) continue;
    RoutineEntry& e = *slots_[i].entry;
    // A behaviour being destroyed runs nothing more, even within the frame of its Destroy.
    if (e.stopped || !*e.ownerAlive || e.owner->destroying()) continue;
    // Asked last, so a condition is not called once its routine has stopped or its owner is gone.
    if (e.wait.kind == Wait::Kind::Until && !e.wait.condition()) continue;
    Resume(slots_[i]);
  }
  Compact();
}

void Scheduler::RunFrameWaits(const Clocks& c) { Run(Wait::Kind::NextFrame, c); }
void Scheduler::RunFixedWaits(const Clocks& c) { Run(Wait::Kind::FixedUpdate, c); }
void Scheduler::RunEndOfFrameWaits(const Clocks& c) { Run(Wait::Kind::EndOfFrame, c); }

void Scheduler::Compact() {
  if (stopped_ == 0) return;
  // Counted anew below: an entry still inside resume() must keep its slot, and a later Compact has
  // to know of it.
  stopped_ = 0;
  std::erase_if(slots_, [this](const Slot& s) {
    RoutineEntry& e = *s.entry;
    if (!e.stopped) return false;
    if (e.running) {
      ++stopped_;
      return false;
    }
    // Once the owner is gone its list head no longer exists, so the links are left as they are.
    if (*e.ownerAlive) Unlink(e);
    return true;
  });
}

// With A, B, C started in that order, removing B joins A and C; removing C, the newest, makes the
// owner point at B.
void Scheduler::Unlink(RoutineEntry& e) {
  if (e.previousOfOwner) e.previousOfOwner->nextOfOwner = e.nextOfOwner;
  if (e.nextOfOwner)
    e.nextOfOwner->previousOfOwner = e.previousOfOwner;
  else
    e.owner->routines_ = e.previousOfOwner;
}

}  // namespace platform
