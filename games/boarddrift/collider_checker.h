#pragma once
// Passes on every trigger contact of its object's collider (a road piece's inner area).
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace games::boarddrift {

class ColliderChecker : public platform::Behaviour {
 public:
  platform::Event<platform::Collider2D&> onTriggerEnter2D;

 protected:
  void OnTriggerEnter2D(platform::Collider2D& other) override { onTriggerEnter2D.Invoke(other); }
};

}  // namespace games::boarddrift
