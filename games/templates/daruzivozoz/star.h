#pragma once
// Star: a point inside a level part. It stays upright inside a turning obstacle; the ball that
// touches it collects it.
#include "platform/object/behaviour.h"
#include "platform/object/template.h"
#include "platform/util/event.h"

namespace games::daruzivozoz {

class Star : public platform::Behaviour {
 public:
  static platform::Event<> OnStarCollected;

  // Layout value.
  platform::Template _collectedVFX;

 protected:
  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace games::daruzivozoz
