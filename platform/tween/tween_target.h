#pragma once
// What a tween animates: a component or a game object, held like a Ref (it knows when the target
// is gone). A tween whose target is gone stops without touching it; tweens are killed by target.
#include <memory>

#include "platform/object/component.h"
#include "platform/object/game_object.h"

namespace platform {

class TweenTarget {
 public:
  TweenTarget() = default;         // none: the tween belongs to nothing and is never cut short
  TweenTarget(const Component& c)  // NOLINT: pass the animated component itself
      : id_(&c), object_(&c.gameObject()), alive_(c.lifeline().token()) {}
  TweenTarget(const GameObject& o)  // NOLINT
      : id_(&o), object_(&o), alive_(o.lifeline().token()) {}

  // False once the target has been destroyed (a tween without target is always alive).
  bool alive() const { return !alive_ || *alive_; }
  // Whether this is `target` (a live one), or a component of the object `target`.
  bool Is(const Component& target) const { return id_ == &target && alive(); }
  bool BelongsTo(const GameObject& target) const { return object_ == &target && alive(); }

 private:
  const void* id_ = nullptr;            // the component or object itself
  const GameObject* object_ = nullptr;  // its game object
  std::shared_ptr<bool> alive_;
};

}  // namespace platform
