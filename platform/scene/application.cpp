/*
 * Holds three flags about the app's state and the events that announce changes. SetPaused and
 * SetFocused ignore a repeated value, otherwise store it, log it and raise their event; the
 * unwatched flag changes silently.
 */
#include "platform/scene/application.h"

#include "platform/util/log.h"
#include "platform/util/static_reset.h"

namespace platform::Application {
namespace {

bool paused = false;
bool focused = true;
bool unwatched = false;

// Puts the flags back to their starting values on a restart.
const bool staticsRegistered = OnAppRestart([] {
  paused = false;
  focused = true;
  unwatched = false;
});

}  // namespace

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

void SetPaused(bool value) {
  if (value == paused) return;
  // Stored before the event is raised, so a handler that calls InFront() already sees the new
  // state.
  paused = value;
  log::Info(value ? "App in the background" : "App back from the background");
  pauseEvent().Invoke(value);
}

void SetFocused(bool value) {
  if (value == focused) return;
  focused = value;
  log::Info(value ? "Window focused" : "Window out of focus");
  focusEvent().Invoke(value);
}

bool InFront() { return focused && !paused; }

void SetUnwatched(bool value) { unwatched = value; }
bool Unwatched() { return unwatched; }

}  // namespace platform::Application
