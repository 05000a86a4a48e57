#pragma once
// Floor: the trigger below the track; the ball touching it ends the game (OnGameOver).
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace games::dodadur {

class Floor : public platform::Behaviour {
 public:
  // The scene connects it to GameManager::EndGame.
  platform::Event<> OnGameOver;

 protected:
  void OnTriggerEnter(platform::Collider3D& other) override;
};

}  // namespace games::dodadur
