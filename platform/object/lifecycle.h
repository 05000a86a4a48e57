#pragma once
// Drives the life cycle of every behaviour: wake-up, enable/disable, the per-frame passes and the
// deferred destruction at the end of the frame. One per engine.
#include <cstdint>
#include <vector>

#include "platform/object/ref.h"

namespace platform {

class Behaviour;
class Component;
class GameObject;
class Scene;
class Scheduler;

class Lifecycle {
 public:
  explicit Lifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}

  // While a scene or template is being built, Awake/OnEnable wait until the outermost build ends,
  // so that they see the values the builder set.
  class BuildScope {
   public:
    explicit BuildScope(Lifecycle& l) : l_(l) { ++l_.buildDepth_; }
    ~BuildScope() { l_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Lifecycle& l_;
  };

  // --- called by GameObject and Behaviour ---
  void Attached(Component& c);
  // `object`'s activeInHierarchy has just changed to `active`.
  void ActiveChanged(GameObject& object, bool active);
  void EnabledChanged(Behaviour& b);
  // `b` has no `step` of its own (Behaviour::kSkip...): the frame's passes skip it from now on.
  void NoteNoStep(Behaviour& b, uint8_t step);
  void MarkDestroyed(GameObject& object);
  void MarkDestroyed(Component& component);
  // `object` has a new parent (or none): if it is being destroyed but its new parent is not, it
  // is deleted on its own.
  void MovedWhileDestroyed(GameObject& object);
  // Marks `object` once `delaySeconds` of game time have passed.
  void MarkDestroyedAfter(GameObject& object, float delaySeconds);

  // --- the frame's passes, in creation order, over a snapshot ---
  void RunStarts();
  void RunUpdates();
  void RunFixedUpdates();
  void RunLateUpdates();
  // Deletes everything marked, calling OnDisable and OnDestroy first.
  void FlushDestroyed();
  // Marks every root of the scene and deletes them now.
  void DestroyAll(Scene& scene);

  size_t behaviourCount() const { return behaviours_.size() - holes_; }

 private:
  void EndBuild();
  void Wake(Behaviour& b);
  void Disable(Behaviour& b);
  void Retire(Behaviour& b);  // OnDisable, OnDestroy, unregister
  void MarkTree(GameObject& object);
  void RetireTree(GameObject& object);
  void DeleteObjects(const std::vector<Ref<GameObject>>& objects);
  void DeleteComponent(Component& component);
  void CompactBehaviours();
  void LeaveUnstarted(Behaviour& b);
  void CompactUnstarted();
  void MayRun(Behaviour& b);
  void NoteMayRun(size_t index);
  bool Runnable(const Behaviour* b) const;
  template <class Step>
  void RunStep(uint8_t skip, Step step);

  Scheduler& scheduler_;
  std::vector<Behaviour*> behaviours_;  // creation order; null where one was deleted
  // Beside each of behaviours_, the steps it does not override and kIdle: a pass over a step
  // that few behaviours have, or in a scene of many hidden ones, reads these bytes, not every
  // behaviour (a large scene's are not in cache).
  std::vector<uint8_t> skips_;
  // Per group of kGroup of behaviours_, a bit per step (StepSlot): a pass found every one of the
  // group skipped, and none has been added or woken since.
  static constexpr size_t kGroup = 64;
  std::vector<uint8_t> groupsSkipped_;
  // Found not runnable (not started, disabled, inactive or being destroyed) by a pass; cleared
  // when it starts or wakes (every enabling and activation wakes it).
  static constexpr uint8_t kIdle = 0x80;
  static constexpr uint8_t kSkipAll = 0xff;  // a hole's notes
  // How many behaviours may still have each step (not noted without it), by StepSlot: a pass
  // nobody can take is not walked.
  size_t mayRun_[3] = {0, 0, 0};
  static int StepSlot(uint8_t step) { return step == 1 ? 0 : step == 2 ? 1 : 2; }
  std::vector<Behaviour*> unstarted_;  // creation order; null where one started or was deleted
  // Beside each of unstarted_: 1 for a hole, or for one found unable to start and not woken
  // since (only a wake, on an activation or an enabling, can let it start).
  std::vector<uint8_t> unstartedIdle_;
  size_t unstartedHoles_ = 0;
  std::vector<Behaviour*> pendingWake_;
  std::vector<Ref<GameObject>> destroyedObjects_;
  std::vector<Ref<Component>> destroyedComponents_;
  struct Timed {
    Ref<GameObject> object;
    double at;
  };
  std::vector<Timed> timedDestroys_;
  int buildDepth_ = 0;
  bool startsDue_ = false;  // something may be ready to start since the last look
  size_t holes_ = 0;        // null entries in behaviours_
};

}  // namespace platform
