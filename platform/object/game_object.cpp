/*
 * Builds and rearranges the tree of game objects. An object sits in one owning list, its parent's
 * children or its scene's roots, and moving it means moving its unique_ptr from one list to
 * another. Whether it is active in the hierarchy is cached, so changes are passed down from parent
 * to child. Attached components, activity changes and destroy requests are reported to the
 * lifecycle.
 */
#include "platform/object/game_object.h"

#include <algorithm>
#include <cassert>

#include "platform/object/lifecycle.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {
Lifecycle& lifecycle() { return Engine::Current().lifecycle(); }
thread_local uint64_t reparentCount = 0;
thread_local uint64_t treeChangeCount = 0;
}  // namespace

uint64_t GameObject::ReparentCount() { return reparentCount; }
uint64_t GameObject::TreeChangeCount() { return treeChangeCount; }
void GameObject::CountTreeChange() { ++treeChangeCount; }

GameObject::GameObject(std::string name, Scene& scene, Kind kind)
    : name_(std::move(name)), scene_(&scene) {
  if (kind == Kind::UI) {
    auto rect = std::make_unique<RectTransform>();
    rectTransform_ = rect.get();
    transform_ = std::move(rect);
  } else {
    transform_ = std::make_unique<Transform>();
  }
  // The transform does not go through Attach, so its owner is set here; without it, its
  // gameObject() would dereference null.
  transform_->owner_ = this;
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(const std::string& name, GameObject* parent, Kind kind) {
  Scene& scene = parent ? *parent->scene_ : Engine::Current().scenes().activeScene();
  std::unique_ptr<GameObject> obj(new GameObject(name, scene, kind));
  GameObject& ref = *obj;
  if (parent) {
    obj->parent_ = parent;
    // A new object's own flag is true, so its state in the hierarchy is simply its parent's.
    obj->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    scene.roots_.push_back(std::move(obj));
  }
  return ref;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component& ref = *c;
  // The component is owned and listed before any callback runs, so callbacks can find it. ref
  // stays valid if they add more components, as only the pointers in the list move.
  components_.push_back(std::move(c));
  ref.Attached();
  lifecycle().Attached(ref);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Children depend only on this result and their own flags, so an unchanged result ends the walk.
  // Switching on an object under an inactive parent stops here, with no notice sent.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  CountTreeChange();
  // Parents hear about it first; children follow (they may have been changed by a callback).
  lifecycle().ActiveChanged(*this, now);
  // Goes by index and rereads the size, because a callback may change the list and invalidate
  // iterators. It passes the current flag rather than now, which a callback may have made stale.
  for (size_t i = 0; i < children_.size(); ++i)
    children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
}

// Matches one path segment per level, among direct children only. For "Panel/Label", a Panel
// without a Label does not end the search: the next child named Panel is tried.
GameObject* GameObject::FindChild(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (auto& c : children_) {
    if (c->name_ != first) continue;
    if (slash == std::string::npos) return c.get();
    if (auto* found = c->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_) assert(p != this && "parent loop");
  // World values must be read while the old parent still applies.
  Vec3 pos = transform_->position();
  Quat rot = transform_->rotation();
  Vec3 scale = transform_->lossyScale();

  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  // Ownership is taken out first, since erasing a filled pointer would delete this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  if (parent) {
    scene_ = parent->scene_;
    parent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  ++reparentCount;
  CountTreeChange();
  transform_->MarkChanged();
  lifecycle().MovedWhileDestroyed(*this);
  if (worldPositionStays) {
    transform_->SetPosition(pos);
    transform_->SetRotation(rot);
    // Divides out the new parent's scale: a world scale of 6 under a parent scaled by 2 becomes a
    // local 3. On an axis where the parent's scale is 0, the world value is used as it is.
    Vec3 parentScale = parent ? parent->transform_->lossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_->SetLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                               safeDiv(scale.z, parentScale.z)});
  }
  // Comes last, so that callbacks find the object in its new place.
  RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  // Clamping is what lets SetAsLastSibling pass a huge index. The result is the place after
  // removal: in A, B, C, moving A to 2 gives B, C, A.
  int to = std::clamp(index, 0, int(list.size()) - 1);
  if (from == to) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
}

void Destroy(GameObject& object) { lifecycle().MarkDestroyed(object); }
void Destroy(Component& component) { lifecycle().MarkDestroyed(component); }

void Destroy(GameObject& object, float delaySeconds) {
  lifecycle().MarkDestroyedAfter(object, delaySeconds);
}

void DontDestroyOnLoad(GameObject& object) {
  // A child is owned by its parent and cannot be kept alone, so the whole tree above and around it
  // is kept.
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  Engine::Current().scenes().Keep(*root);
}

}  // namespace platform
