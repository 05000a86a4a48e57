#pragma once
// Ref<T>: a reference to a game object or component that knows when its target is gone.
// Reading a destroyed target gives nullptr instead of a dangling pointer.
#include <cassert>
#include <memory>
#include <type_traits>

#include "platform/object/node_pool.h"

namespace platform {

// Owned by every game object and component; flips to dead when the owner is deleted. The token
// is made when the first Ref is taken: most objects are never referenced.
class Lifeline {
 public:
  Lifeline() = default;
  ~Lifeline() {
    if (alive_) *alive_ = false;
  }
  Lifeline(const Lifeline&) = delete;
  Lifeline& operator=(const Lifeline&) = delete;
  const std::shared_ptr<bool>& token() const {
    if (!alive_) alive_ = std::allocate_shared<bool>(node_pool::Allocator<bool>(), true);
    return alive_;
  }

 private:
  mutable std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: a field starts as "none"
  Ref(T* target) : ptr_(target) {  // NOLINT
    if (target) alive_ = target->lifeline().token();
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  // The target, or nullptr once it has been destroyed (or when none was set).
  T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref used after its target was destroyed");
    return p;
  }
  T& operator*() const { return *operator->(); }

  // Two refs are equal when they point at the same live target (dead refs equal none).
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace platform
