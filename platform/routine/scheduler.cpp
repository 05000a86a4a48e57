#include "platform/routine/scheduler.h"

#include <algorithm>

#include "platform/object/behaviour.h"

namespace platform {

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine, bool isInvoke) {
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
  RoutineEntry& e = *entry;
  entries_.push_back(std::move(entry));
  e.previousOfOwner = owner.routines_;
  if (owner.routines_) owner.routines_->nextOfOwner = &e;
  owner.routines_ = &e;
  // Runs at once up to its first wait, like the engines the games were written for.
  Resume(e);
  return e.stopped && e.root.done() ? RoutineHandle{} : RoutineHandle{e.id};
}

namespace {
void StopEntry(RoutineEntry& e) {
  if (e.stopped) return;
  e.stopped = true;
  // A routine that stops itself is destroyed once it has suspended.
  if (!e.running) e.root = Routine{};
}
}  // namespace

void Scheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id) StopEntry(*e);
}

RoutineEntry* Scheduler::FirstOf(const Behaviour& owner) {
  RoutineEntry* e = owner.routines_;
  while (e && e->previousOfOwner) e = e->previousOfOwner;
  return e;
}

void Scheduler::StopAll(const Behaviour& owner) {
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
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

bool Scheduler::IsDue(const RoutineEntry& e, Wait::Kind phase) const {
  const bool laterFrame = clocks_.frame > e.suspendedAtFrame;
  switch (e.wait.kind) {
    case Wait::Kind::NextFrame:
      return phase == Wait::Kind::NextFrame && laterFrame;
    case Wait::Kind::GameSeconds:
      return phase == Wait::Kind::NextFrame && laterFrame && clocks_.gameTime >= e.wait.until;
    case Wait::Kind::RealSeconds:
      return phase == Wait::Kind::NextFrame && laterFrame && clocks_.realTime >= e.wait.until;
    case Wait::Kind::Until:
      return phase == Wait::Kind::NextFrame && laterFrame && e.wait.condition();
    case Wait::Kind::EndOfFrame:
      return phase == Wait::Kind::EndOfFrame;
    case Wait::Kind::FixedUpdate:
      return phase == Wait::Kind::FixedUpdate && clocks_.fixedSteps > e.suspendedAtFixedStep;
  }
  return false;
}

void Scheduler::Resume(RoutineEntry& e) {
  e.running = true;
  e.current.resume();
  e.running = false;
  if (e.root.done()) e.stopped = true;
  if (e.stopped) e.root = Routine{};
}

void Scheduler::Run(Wait::Kind phase, const Clocks& clocks) {
  clocks_ = clocks;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *entries_[i];
    // A behaviour being destroyed runs nothing more, even within the frame of its Destroy.
    if (e.stopped || !*e.ownerAlive || e.owner->destroying()) continue;
    if (IsDue(e, phase)) Resume(e);
  }
  Compact();
}

void Scheduler::RunFrameWaits(const Clocks& c) { Run(Wait::Kind::NextFrame, c); }
void Scheduler::RunFixedWaits(const Clocks& c) { Run(Wait::Kind::FixedUpdate, c); }
void Scheduler::RunEndOfFrameWaits(const Clocks& c) { Run(Wait::Kind::EndOfFrame, c); }

void Scheduler::Compact() {
  std::erase_if(entries_, [](const auto& e) {
    if (!e->stopped || e->running) return false;
    if (*e->ownerAlive) Unlink(*e);
    return true;
  });
}

void Scheduler::Unlink(RoutineEntry& e) {
  if (e.previousOfOwner) e.previousOfOwner->nextOfOwner = e.nextOfOwner;
  if (e.nextOfOwner)
    e.nextOfOwner->previousOfOwner = e.previousOfOwner;
  else
    e.owner->routines_ = e.previousOfOwner;
}

}  // namespace platform
