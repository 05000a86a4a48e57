#pragma once
// A named object in a scene: it owns its transform, its other components and its children.
// Nothing else deletes them; Destroy() marks and the frame loop deletes at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/node_pool.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace platform {

class Scene;
class Behaviour;

class GameObject {
 public:
  enum class Kind { World, UI };  // UI objects carry a RectTransform

  // Makes an object under `parent`, or at the root of the active scene when parent is null.
  static GameObject& Create(const std::string& name, GameObject* parent = nullptr,
                            Kind kind = Kind::World);
  static GameObject& CreateUI(const std::string& name, GameObject* parent = nullptr) {
    return Create(name, parent, Kind::UI);
  }

  PLATFORM_NODE_POOL_ALLOCATION
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer = 0;

  // Own flag, and whether this object and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  // The RectTransform of a UI object, or nullptr.
  RectTransform* rectTransform() const { return rectTransform_; }

  // Adds a component; on an active object outside scene building its Awake and OnEnable run now.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object and its descendants (active ones only unless includeInactive).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject& Child(size_t i) const { return *children_.at(i); }
  // Direct or nested child by name or path ("Panel/Label"), active or not.
  GameObject* FindChild(const std::string& path) const;
  // Moves this object under `parent` (root of its scene when null). With worldPositionStays the
  // world position, rotation and scale are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Counts the changes of parent of every object on this thread: something found by a walk up
  // the tree (a body above a collider) holds while the count stands.
  static uint64_t ReparentCount();
  // Counts, on this thread, the changes of parent and of activity in the hierarchy and the
  // destroy marks of objects and components: whether something is in the tree, where, and
  // whether it takes part, holds for every object while the count stands.
  static uint64_t TreeChangeCount();
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Scene& scene() const { return *scene_; }

  // True once Destroy() was called on it or a parent; deleted at the end of the frame.
  bool destroying() const { return destroying_; }
  const Lifeline& lifeline() const { return lifeline_; }
  // Canvas groups on this object: the widgets' walks up the tree skip objects without one.
  int canvasGroupCount() const { return canvasGroups_; }

 private:
  friend class Scene;
  friend class CanvasGroup;
  friend class Lifecycle;
  friend class SceneManager;
  GameObject(std::string name, Scene& scene, Kind kind);
  void Attach(std::unique_ptr<Component> c);
  void RefreshActiveInHierarchy(bool parentActive);
  static void CountTreeChange();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool retired_ = false;  // its behaviours have had OnDestroy; deleted next
  int canvasGroups_ = 0;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::unique_ptr<Transform> transform_;
  RectTransform* rectTransform_ = nullptr;              // transform_ when it is one (a UI object)
  std::vector<std::unique_ptr<Component>> components_;  // transform not included
  std::vector<std::unique_ptr<GameObject>> children_;
  Lifeline lifeline_;
};

// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Destroys `object` after `delaySeconds` of game time.
void Destroy(GameObject& object, float delaySeconds);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

// --- templates -------------------------------------------------------------------------

// `c` as a T, or nullptr: dynamic_cast, except that the kinds of component found not to be a T
// are remembered. A failed dynamic_cast walks the whole type tree, and a search of a scene tests
// every component of every object against one type (most of them are not).
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    constexpr int kKinds = 32;
    struct NotA {
      const std::type_info* kinds[kKinds];
      int count = 0;
    };
    static thread_local NotA notA;
    const std::type_info* kind = &typeid(*c);
    for (int i = 0; i < notA.count; ++i)
      if (notA.kinds[i] == kind) return nullptr;
    T* t = dynamic_cast<T*>(c);
    if (!t && notA.count < kKinds) notA.kinds[notA.count++] = kind;
    return t;
  }
}

// Only a kind of transform can be the transform: the searches for other kinds skip it.
template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>)
    if (auto* t = dynamic_cast<T*>(transform_.get())) return t;
  for (auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>)
    if (auto* t = dynamic_cast<T*>(transform_.get())) out.push_back(t);
  for (auto& c : components_)
    if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  if (firstOnly) {
    if (T* c = GetComponent<T>()) return out.push_back(c);
  } else {
    for (T* c : GetComponents<T>()) out.push_back(c);
  }
  for (auto& child : children_) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* c = o->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace platform
