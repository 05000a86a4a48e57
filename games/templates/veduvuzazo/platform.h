#pragma once
// Platform: a boundary such as the ground; the ball hitting it raises OnGameOver.
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace games::veduvuzazo {

class Platform : public platform::Behaviour {
 public:
  platform::Event<> OnGameOver;  // listeners set by the scene

 protected:
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

}  // namespace games::veduvuzazo
