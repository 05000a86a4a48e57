#pragma once
// Lets an animation raise an event set in the layout.
#include "platform/object/behaviour.h"
#include "platform/util/event.h"

namespace core {

class AnimEvent : public platform::Behaviour {
 public:
  platform::Event<> Event;

  // Raises Event; called from the animation's events.
  void CallEvent() { Event.Invoke(); }
};

}  // namespace core
