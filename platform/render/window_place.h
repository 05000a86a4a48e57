#pragma once
// Where the app's window opens on a desktop: the place the player left it when that still lies
// on a display, else the largest 9:16 portrait window that fits the display's usable area (the
// screen less its panels), centred, its title bar on screen.
#include <optional>
#include <span>
#include <string>

namespace platform {

// A window's client area in desktop coordinates (pixels from the top-left of the desktop).
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowPlace&) const = default;
};

// Room kept above a window for the window manager's title bar, in pixels.
inline constexpr int kTitleBarAllowance = 32;
// The smallest window the player may make: the hub's buttons stay tappable.
inline constexpr int kMinWindowWidth = 270, kMinWindowHeight = 480;

// The largest 9:16 portrait client area that fits `usable` with its title bar, centred in it.
WindowPlace FitPortrait(const WindowPlace& usable);
// `remembered` when it is at least the smallest window and lies, title bar included, inside one
// of the `usable` areas; else FitPortrait of the first area.
WindowPlace ChooseWindowPlace(std::span<const WindowPlace> usable,
                              const std::optional<WindowPlace>& remembered);

// The remembered place as stored in a file ("x y width height"); nullopt when it is not that.
std::optional<WindowPlace> ParseWindowPlace(const std::string& text);
std::string WindowPlaceText(const WindowPlace& place);

}  // namespace platform
