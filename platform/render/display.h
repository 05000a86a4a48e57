#pragma once
// Where frames are drawn: a window, an offscreen surface, or nowhere. Every backend has a size
// in pixels, which is the screen size the games read.
#include <string>

#include "platform/render/rgb_image.h"

struct SDL_Renderer;

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

enum class DisplayMode { None, Offscreen, Window };

struct DisplayOptions {
  DisplayMode mode = DisplayMode::None;
  PixelSize size{540, 960};  // half the design canvas: a phone-shaped window on a desktop
  bool software = false;     // window only: use SDL's software renderer
  // Window only: ignore `size`, open where the player left the window or else as large as the
  // screen allows (window_place.h), and remember the place on closing (<data>/window.txt).
  bool fitScreen = false;
  std::string title = "Game Hub";
};

class Display {
 public:
  virtual ~Display() = default;
  // The SDL renderer to draw with; nullptr for a display that draws nothing.
  virtual SDL_Renderer* renderer() const = 0;
  // Current drawable size in pixels (a window may be resized).
  virtual PixelSize size() const = 0;
  // Shows the drawn frame (windows only).
  virtual void Present() {}
  // Reads the drawn frame; false when this display holds none.
  bool ReadPixels(RgbImage& out) const;
};

}  // namespace platform
