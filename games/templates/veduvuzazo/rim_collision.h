#pragma once
// RimCollision: the hoop's solid edges. The ball touching them spoils the swish.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics2d/collider2d.h"
#include "platform/util/event.h"

namespace games::veduvuzazo {

class RimCollision : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::Collider2D>> _colliderList;
  platform::Event<> OnPlayerColliding;  // listeners set by the hoop template

  // Every edge off (after a goal the ball falls through freely).
  void DisableCollision();

 protected:
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

}  // namespace games::veduvuzazo
