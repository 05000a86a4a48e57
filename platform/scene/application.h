#pragma once
// The app's own comings and goings, for state that must be saved before the player leaves:
// going to the background and back, losing and regaining the window's focus, and quitting.
// Behaviours subscribe while active and unsubscribe when inactive; events arrive on the main
// thread, during a frame's input or right after the last frame.
#include "platform/util/event.h"

namespace platform::Application {

// Raised with true when the app goes to the background, false when it comes back.
Event<bool>& pauseEvent();
// Raised with false when the window loses the input focus, true when it gets it back.
Event<bool>& focusEvent();
// Raised once when the frame loop ends (window closed, Quit, the last of --frames), while every
// scene is still loaded.
Event<>& quitEvent();

}  // namespace platform::Application
