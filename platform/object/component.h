#pragma once
// Base of everything attached to a game object. The object owns its components.
#include <string>

#include "platform/object/node_pool.h"
#include "platform/object/ref.h"

namespace platform {

class Behaviour;
class GameObject;
class Transform;

class Component {
 public:
  PLATFORM_NODE_POOL_ALLOCATION
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const { return tag() == t; }

  template <class T>
  T* GetComponent() const;

  // True once Destroy() was called on it or its object; it is deleted at the end of the frame.
  bool destroying() const { return destroying_; }
  const Lifeline& lifeline() const { return lifeline_; }
  // This component as a behaviour, or nullptr: the life cycle asks this of every component it
  // attaches or retires, where a dynamic_cast (a walk of the type tree) was a tenth of a scene
  // load.
  virtual Behaviour* asBehaviour() { return nullptr; }

 protected:
  Component() = default;
  // Called once its object has taken it (gameObject() is valid from here on).
  virtual void Attached() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  GameObject* owner_ = nullptr;
  bool destroying_ = false;
  Lifeline lifeline_;
};

}  // namespace platform
