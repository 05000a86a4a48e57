#pragma once
// Draws into a surface in memory with SDL's software renderer: screenshots without a display
// (works with SDL_VIDEODRIVER=dummy or no video at all).
#include "platform/render/display.h"

struct SDL_Surface;

namespace platform {

class OffscreenDisplay : public Display {
 public:
  explicit OffscreenDisplay(PixelSize size);
  ~OffscreenDisplay() override;
  OffscreenDisplay(const OffscreenDisplay&) = delete;
  OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

  // False when the surface or renderer could not be made (logged).
  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const override { return renderer_; }
  PixelSize size() const override { return size_; }

 private:
  PixelSize size_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
