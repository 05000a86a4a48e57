#include "platform/object/lifecycle.h"

#include <algorithm>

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
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (!b) return;
  behaviours_.push_back(b);
  if (buildDepth_ > 0)
    pendingWake_.push_back(b);
  else
    Wake(*b);
}

void Lifecycle::Wake(Behaviour& b) {
  if (!b.gameObject().activeInHierarchy()) return;  // wakes when first activated
  if (!b.awoken_) {
    b.awoken_ = true;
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
  // Copy: a callback may add components to the object.
  std::vector<Behaviour*> list;
  for (auto& c : object.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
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
  if (!b.awoken_ || b.destroying_) return;
  if (b.enabled_)
    Wake(b);
  else
    Disable(b);
}

void Lifecycle::MarkDestroyed(GameObject& object) {
  if (object.destroying_) return;
  object.destroying_ = true;
  for (auto& c : object.components_) c->destroying_ = true;
  for (auto& child : object.children_) MarkDestroyed(*child);
  destroyedObjects_.push_back(&object);
}

void Lifecycle::MarkDestroyed(Component& component) {
  if (component.destroying_ || &component == &component.gameObject().transform()) return;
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

void Lifecycle::RunStarts() {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (Runnable(b) && !b->started_) {
      b->started_ = true;
      b->Start();
    }
  }
}

void Lifecycle::RunUpdates() {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Runnable(behaviours_[i]) && behaviours_[i]->started_) behaviours_[i]->Update();
}

void Lifecycle::RunFixedUpdates() {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Runnable(behaviours_[i]) && behaviours_[i]->started_) behaviours_[i]->FixedUpdate();
}

void Lifecycle::RunLateUpdates() {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Runnable(behaviours_[i]) && behaviours_[i]->started_) behaviours_[i]->LateUpdate();
}

void Lifecycle::Retire(Behaviour& b) {
  Disable(b);
  scheduler_.StopAll(b);
  if (b.awoken_) b.OnDestroy();
  scheduler_.StopAll(b);  // OnDestroy may have started one
  auto it = std::find(behaviours_.begin(), behaviours_.end(), &b);
  if (it != behaviours_.end()) *it = nullptr;
  holes_ = true;
}

void Lifecycle::RetireTree(GameObject& object) {
  for (auto& c : object.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) Retire(*b);
  for (auto& child : object.children_) RetireTree(*child);
}

void Lifecycle::DeleteObject(GameObject& object) {
  RetireTree(object);
  auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
  if (it != list.end()) list.erase(it);  // deletes the tree
}

void Lifecycle::DeleteComponent(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) Retire(*b);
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
    for (auto& o : objects)
      if (GameObject* p = o.get()) DeleteObject(*p);
  }
  if (holes_) {
    std::erase(behaviours_, nullptr);
    holes_ = false;
  }
}

void Lifecycle::DestroyAll(Scene& scene) {
  for (auto& root : scene.roots_) MarkDestroyed(*root);
  FlushDestroyed();
}

}  // namespace platform
