#pragma once
// Hands a physics callback to the behaviours of an object: every behaviour of the object hears it,
// enabled or not (a disabled behaviour still keeps track of what touches it), unless the object
// is inactive or the behaviour is being destroyed. The list is taken first and each entry checked
// again right before its call, because an earlier callback may deactivate or destroy things.
// A contact whose objects have no behaviour when the step's messages are made gets no message.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace platform {

// Whether any behaviour on the object could hear a callback.
inline bool HasPhysicsListeners(const GameObject& object) {
  for (auto& c : object.components())
    if (c->asBehaviour()) return true;
  return false;
}

// The object of a collider's body when the collider sits on a child of it (the body's object hears
// the collider's callbacks too), else null.
inline GameObject* BodyObjectAbove(GameObject& colliderObject, const Component* body) {
  return body && &body->gameObject() != &colliderObject ? &body->gameObject() : nullptr;
}

// Whether a behaviour on the collider's object, or on its body's object above it, could hear.
inline bool AnyoneHears(const GameObject& colliderObject, const GameObject* bodyObject) {
  return HasPhysicsListeners(colliderObject) || (bodyObject && HasPhysicsListeners(*bodyObject));
}

template <class Fn>
void ForEachPhysicsListener(GameObject& object, Fn&& fn) {
  std::vector<Ref<Behaviour>> listeners;
  for (auto& c : object.components())
    if (Behaviour* b = c->asBehaviour()) listeners.emplace_back(b);
  for (auto& ref : listeners) {
    Behaviour* b = ref.get();
    if (!b || b->destroying() || !b->gameObject().activeInHierarchy()) continue;
    fn(*b);
  }
}

}  // namespace platform
