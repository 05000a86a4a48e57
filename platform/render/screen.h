#pragma once
// The screen size the games read: the window's (or offscreen surface's) size in pixels.

namespace platform::Screen {

int width();
int height();

}  // namespace platform::Screen
