#pragma once
// RimTrigger: the area inside a hoop. The ball leaving it downwards is a goal; the ball coming up
// into it, or the "Wall" reaching an unscored hoop, ends the game.
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace games::veduvuzazo {

class RimTrigger : public platform::Behaviour {
 public:
  platform::Event<> OnGoal, OnGameOver;  // listeners set by the hoop template

  bool isOver() const { return _isOver; }

 protected:
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

 private:
  bool _isOver = false;
};

}  // namespace games::veduvuzazo
