#pragma once
#include "platform/render/display.h"

namespace platform {

// Draws nothing but keeps a screen size, for headless runs and tests.
class NullDisplay : public Display {
 public:
  explicit NullDisplay(PixelSize size) : size_(size) {}
  SDL_Renderer* renderer() const override { return nullptr; }
  PixelSize size() const override { return size_; }

 private:
  PixelSize size_;
};

}  // namespace platform
