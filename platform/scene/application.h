#pragma once
// The app's own comings and goings, for state that must be saved before the player leaves and
// play that must stop while nobody watches: going to the background and back, losing and
// regaining the window's focus (the window minimised or hidden counts as a loss), and quitting.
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

// What the window, the system or a script says happened: the state is kept and the event raised
// (only on a change). Every source of these goes through here, so InFront() stays true.
void SetPaused(bool paused);
void SetFocused(bool focused);
// Whether the app is in front (not in the background and focused). While it is not, the frame
// loop stands still: frames take no time, nothing is drawn, and it wakes ten times a second.
bool InFront();
// A run that nobody sees or hears (the economy simulator, which sets it at each start): what
// only keeps the picture and the sound right (a button's tint, a scroll view's clamp, the icons
// of a flying reward, a one-shot sound) may rest. Off again when the app restarts.
void SetUnwatched(bool unwatched);
bool Unwatched();

}  // namespace platform::Application
