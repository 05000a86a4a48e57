/*
 * Pairs a memory surface with a software renderer that draws into it, and owns both.
 */
#include "platform/render/offscreen_display.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/util/log.h"

namespace platform {

OffscreenDisplay::OffscreenDisplay(PixelSize size)
    : size_{std::max(size.width, 1), std::max(size.height, 1)} {
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, size_.width, size_.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // If the surface fails, renderer_ is still null, so this check covers both failures.
  if (!renderer_) log::Warning(std::string("Offscreen drawing unavailable: ") + SDL_GetError());
}

OffscreenDisplay::~OffscreenDisplay() {
  // Goes first because it draws into the surface.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace platform
