#pragma once
// A resizable desktop or phone window drawn with SDL's renderer (accelerated when available).
#include <string>

#include "platform/render/display.h"

struct SDL_Window;

namespace platform {

class WindowDisplay : public Display {
 public:
  explicit WindowDisplay(const DisplayOptions& options);
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  // False when no window could be opened (logged).
  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const override { return renderer_; }
  PixelSize size() const override;
  void Present() override;

 private:
  // Where the window opens: `options.size` centred, or the place window_place.h chooses.
  void Place(const DisplayOptions& options, int& x, int& y, int& width, int& height) const;
  // Stores the window's place for the next start (a fitted window only).
  void RememberPlace() const;

  SDL_Window* window_ = nullptr;
  bool fitScreen_ = false;
  SDL_Renderer* renderer_ = nullptr;
  bool videoStarted_ = false;
};

// A player who started the app from a desktop sees no terminal: a failure to start is shown in
// a message box too (where the desktop has one). The page shows it on itself instead.
void ShowStartFailure(const std::string& message);

}  // namespace platform
