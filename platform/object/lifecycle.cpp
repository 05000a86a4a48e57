#include "platform/object/lifecycle.h"

#include <algorithm>
#include <cstring>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace platform {

void Lifecycle::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Wake in attach order; a wake may build more (templates), which lands at the end of the list.
  for (size_t i = 0; i < pendingWake_.size(); ++i) {
    Behaviour* b = pendingWake_[i];
    if (!b->destroying_) Wake(*b);
  }
  pendingWake_.clear();
}

void Lifecycle::Attached(Component& c) {
  Behaviour* b = c.asBehaviour();
  if (!b) return;
  b->lifecycleIndex_ = behaviours_.size();
  behaviours_.push_back(b);
  skips_.push_back(0);
  NoteMayRun(b->lifecycleIndex_);
  for (size_t& count : mayRun_) ++count;
  b->unstartedIndex_ = unstarted_.size();
  unstarted_.push_back(b);
  unstartedIdle_.push_back(0);
  startsDue_ = true;
  if (buildDepth_ > 0)
    pendingWake_.push_back(b);
  else
    Wake(*b);
}

void Lifecycle::Wake(Behaviour& b) {
  MayRun(b);
  if (!b.gameObject().activeInHierarchy()) return;  // wakes when first activated
  if (!b.awoken_) {
    b.awoken_ = true;
    startsDue_ = true;
    b.Awake();
  }
  if (b.enabled_ && !b.enableCalled_ && b.gameObject().activeInHierarchy() && !b.destroying_) {
    b.enableCalled_ = true;
    b.OnEnable();
  }
}

void Lifecycle::Disable(Behaviour& b) {
  if (!b.enableCalled_) return;
  b.enableCalled_ = false;
  b.OnDisable();
}

void Lifecycle::ActiveChanged(GameObject& object, bool active) {
  if (active) startsDue_ = true;
  // Copy: a callback may add components to the object.
  std::vector<Behaviour*> list;
  for (auto& c : object.components_)
    if (Behaviour* b = c->asBehaviour()) list.push_back(b);
  for (Behaviour* b : list) {
    if (b->destroying_) continue;
    if (active) {
      if (buildDepth_ > 0 && !b->awoken_) {  // wakes when the build ends
        pendingWake_.push_back(b);
        continue;
      }
      Wake(*b);
    } else {
      Disable(*b);
      scheduler_.StopAll(*b);
    }
  }
}

void Lifecycle::EnabledChanged(Behaviour& b) {
  if (b.enabled_) startsDue_ = true;
  if (!b.awoken_ || b.destroying_) return;
  if (b.enabled_)
    Wake(b);
  else
    Disable(b);
}

// Only the top of a destroyed tree is listed: what is below it goes with it.
void Lifecycle::MarkDestroyed(GameObject& object) {
  if (object.destroying_) return;
  MarkTree(object);
  destroyedObjects_.push_back(&object);
}

void Lifecycle::MarkTree(GameObject& object) {
  GameObject::CountTreeChange();
  object.destroying_ = true;
  for (auto& c : object.components_) c->destroying_ = true;
  for (auto& child : object.children_)
    if (!child->destroying_) MarkTree(*child);
}

void Lifecycle::MovedWhileDestroyed(GameObject& object) {
  if (object.destroying_ && !(object.parent_ && object.parent_->destroying_))
    destroyedObjects_.push_back(&object);
}

void Lifecycle::MarkDestroyed(Component& component) {
  if (component.destroying_ || &component == &component.gameObject().transform()) return;
  GameObject::CountTreeChange();
  component.destroying_ = true;
  destroyedComponents_.push_back(&component);
}

void Lifecycle::MarkDestroyedAfter(GameObject& object, float delaySeconds) {
  if (delaySeconds <= 0) return MarkDestroyed(object);
  timedDestroys_.push_back({&object, Engine::Current().time().time + delaySeconds});
}

bool Lifecycle::Runnable(const Behaviour* b) const {
  return b && !b->destroying_ && b->awoken_ && b->enabled_ && b->gameObject().activeInHierarchy();
}

namespace {
// True when each of the eight notes from `notes` has a bit of `mask`.
bool AllSkipped(const uint8_t* notes, uint8_t mask) {
  uint64_t word;
  std::memcpy(&word, notes, sizeof word);
  const uint64_t ones = 0x0101010101010101ull;
  word &= ones * mask;
  // Folds every byte's bits into its lowest one.
  for (int shift : {4, 2, 1}) word |= word >> shift;
  return (word & ones) == ones;
}
}  // namespace

// Only behaviours that have not started are looked at; those that cannot start yet (inactive,
// disabled, not awake) stay in the list for a later frame, noted idle until they wake: a
// screen's hidden widgets cost a bit each when something else starts. A started or deleted one
// leaves a hole, closed once there are many.
void Lifecycle::RunStarts() {
  // Only an attach, an activation or an enabling can make a waiting behaviour ready to start.
  if (!startsDue_) return;
  startsDue_ = false;
  const size_t n = unstarted_.size();
  for (size_t i = 0; i < n; ++i) {
    if ((i & 7) == 0) {
      while (i + 8 <= n && AllSkipped(&unstartedIdle_[i], 1)) i += 8;
      if (i >= n) break;
    }
    if (unstartedIdle_[i]) continue;
    Behaviour* b = unstarted_[i];
    if (!Runnable(b)) {
      unstartedIdle_[i] = 1;
      continue;
    }
    LeaveUnstarted(*b);
    b->started_ = true;
    MayRun(*b);
    b->Start();  // may add behaviours: they land after `n`
  }
  if (unstartedHoles_ * 8 >= unstarted_.size()) CompactUnstarted();
}

void Lifecycle::LeaveUnstarted(Behaviour& b) {
  if (b.unstartedIndex_ >= unstarted_.size() || unstarted_[b.unstartedIndex_] != &b) return;
  unstarted_[b.unstartedIndex_] = nullptr;
  unstartedIdle_[b.unstartedIndex_] = 1;  // a hole is never looked at
  ++unstartedHoles_;
}

void Lifecycle::CompactUnstarted() {
  size_t kept = 0;
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Behaviour* b = unstarted_[i];
    if (!b) continue;
    b->unstartedIndex_ = kept;
    unstarted_[kept] = b;
    unstartedIdle_[kept] = unstartedIdle_[i];
    ++kept;
  }
  unstarted_.resize(kept);
  unstartedIdle_.resize(kept);
  unstartedHoles_ = 0;
}

void Lifecycle::NoteNoStep(Behaviour& b, uint8_t step) {
  if (b.lifecycleIndex_ >= behaviours_.size() || behaviours_[b.lifecycleIndex_] != &b) return;
  uint8_t& notes = skips_[b.lifecycleIndex_];
  if (!(notes & step)) --mayRun_[StepSlot(step)];
  notes |= step;
}

void Lifecycle::NoteMayRun(size_t index) {
  const size_t group = index / kGroup;
  if (group >= groupsSkipped_.size()) groupsSkipped_.resize(group + 1, 0);
  groupsSkipped_[group] = 0;
}

void Lifecycle::MayRun(Behaviour& b) {
  if (b.lifecycleIndex_ < behaviours_.size() && behaviours_[b.lifecycleIndex_] == &b) {
    skips_[b.lifecycleIndex_] &= uint8_t(~kIdle);
    NoteMayRun(b.lifecycleIndex_);
  }
  if (b.unstartedIndex_ < unstarted_.size() && unstarted_[b.unstartedIndex_] == &b)
    unstartedIdle_[b.unstartedIndex_] = 0;
}

// A behaviour without its own version of the step, or found unable to run since the last change
// that may let it run, is skipped before it is looked at: a hidden panel's widgets cost a byte,
// and a group of them in which nothing can run since the last pass that found so, a bit.
template <class Step>
void Lifecycle::RunStep(uint8_t skip, Step step) {
  const int slot = StepSlot(skip);
  if (mayRun_[slot] == 0) return;  // nobody left with such a step (FixedUpdate, often)
  const uint8_t groupBit = uint8_t(1u << slot);
  const size_t n = behaviours_.size();
  const uint8_t mask = skip | kIdle;
  for (size_t first = 0; first < n; first += kGroup) {
    if (groupsSkipped_[first / kGroup] & groupBit) continue;
    const size_t end = std::min(n, first + kGroup);
    bool ran = false;
    for (size_t i = first; i < end; ++i) {
      // Eight notes at a time while all eight are skipped.
      if ((i & 7) == 0) {
        while (i + 8 <= end && AllSkipped(&skips_[i], mask)) i += 8;
        if (i >= end) break;
      }
      if (skips_[i] & mask) continue;
      Behaviour* b = behaviours_[i];
      if (!b) continue;
      if (b->started_ && Runnable(b)) {
        ran = true;  // its step may wake others: the group is looked at again next time
        step(*b);
      } else {
        skips_[i] |= kIdle;
      }
    }
    if (!ran) groupsSkipped_[first / kGroup] |= groupBit;
  }
}

void Lifecycle::RunUpdates() {
  RunStep(Behaviour::kSkipUpdate, [](Behaviour& b) { b.Update(); });
}

void Lifecycle::RunFixedUpdates() {
  RunStep(Behaviour::kSkipFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
}

void Lifecycle::RunLateUpdates() {
  RunStep(Behaviour::kSkipLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
}

void Lifecycle::Retire(Behaviour& b) {
  Disable(b);
  scheduler_.StopAll(b);
  if (b.awoken_) b.OnDestroy();
  scheduler_.StopAll(b);  // OnDestroy may have started one
  if (behaviours_[b.lifecycleIndex_] == &b) {
    behaviours_[b.lifecycleIndex_] = nullptr;
    for (uint8_t step :
         {Behaviour::kSkipUpdate, Behaviour::kSkipFixedUpdate, Behaviour::kSkipLateUpdate})
      if (!(skips_[b.lifecycleIndex_] & step)) --mayRun_[StepSlot(step)];
    skips_[b.lifecycleIndex_] = kSkipAll;
    ++holes_;
  }
  LeaveUnstarted(b);
}

// Children before their parent. By index and until nothing is new: an OnDestroy may add
// components or children to a tree being deleted, and they go with it.
void Lifecycle::RetireTree(GameObject& object) {
  if (object.retired_) return;
  object.retired_ = true;
  size_t children = 0, components = 0;
  while (children < object.children_.size() || components < object.components_.size()) {
    for (; children < object.children_.size(); ++children) RetireTree(*object.children_[children]);
    for (; components < object.components_.size(); ++components)
      if (Behaviour* b = object.components_[components]->asBehaviour()) Retire(*b);
  }
}

// Every tree is retired first, then each list that holds one is swept once: deleting a thousand
// roots costs a thousand, not a million.
void Lifecycle::DeleteObjects(const std::vector<Ref<GameObject>>& objects) {
  for (auto& o : objects)
    if (GameObject* p = o.get()) RetireTree(*p);
  std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
  for (auto& o : objects) {
    GameObject* p = o.get();
    if (!p || (p->parent_ && p->parent_->retired_)) continue;  // goes with its parent
    auto* list = p->parent_ ? &p->parent_->children_ : &p->scene_->roots_;
    if (lists.empty() || lists.back() != list) lists.push_back(list);
  }
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  for (auto* list : lists)  // deletes the trees
    std::erase_if(*list, [](const std::unique_ptr<GameObject>& p) { return p->retired_; });
}

void Lifecycle::DeleteComponent(Component& component) {
  if (Behaviour* b = component.asBehaviour()) Retire(*b);
  auto& list = component.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
  if (it != list.end()) list.erase(it);
}

void Lifecycle::FlushDestroyed() {
  double now = Engine::Current().time().time;
  std::erase_if(timedDestroys_, [&](Timed& t) {
    if (!t.object) return true;
    if (now < t.at) return false;
    MarkDestroyed(*t.object);
    return true;
  });
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (auto& c : components)
      if (Component* p = c.get()) DeleteComponent(*p);
    auto objects = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    DeleteObjects(objects);
  }
  // A few holes are cheaper to step over than to close in a large scene.
  if (holes_ > 0 && holes_ * 8 >= behaviours_.size()) CompactBehaviours();
}

void Lifecycle::CompactBehaviours() {
  size_t kept = 0;
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    if (!behaviours_[i]) continue;
    behaviours_[kept] = behaviours_[i];
    skips_[kept] = skips_[i];
    behaviours_[kept]->lifecycleIndex_ = kept;
    ++kept;
  }
  behaviours_.resize(kept);
  skips_.resize(kept);
  groupsSkipped_.assign((kept + kGroup - 1) / kGroup, 0);
  holes_ = 0;
}

void Lifecycle::DestroyAll(Scene& scene) {
  for (auto& root : scene.roots_) MarkDestroyed(*root);
  FlushDestroyed();
}

}  // namespace platform
