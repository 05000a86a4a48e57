/*
 * Holds the app's three events as function-local statics, each built on first use and shared by
 * every caller.
 */
#include "platform/scene/application.h"

namespace platform::Application {

Event<bool>& pauseEvent() {
  static Event<bool> event;
  return event;
}

Event<bool>& focusEvent() {
  static Event<bool> event;
  return event;
}

Event<>& quitEvent() {
  static Event<> event;
  return event;
}

}  // namespace platform::Application
