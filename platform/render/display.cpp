/*
 * Copies the drawn frame into tightly packed RGB rows, three bytes per pixel.
 */
#include "platform/render/display.h"

#include <SDL.h>

#include <string>

#include "platform/util/log.h"

namespace platform {

bool Display::ReadPixels(RgbImage& out) const {
  SDL_Renderer* r = renderer();
  if (!r) return false;
  PixelSize s = size();
  out.width = s.width;
  out.height = s.height;
  // A failed read leaves the image resized as well, so its contents count only on true.
  out.rgb.assign(size_t(s.width) * s.height * 3, 0);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, out.rgb.data(), s.width * 3) != 0) {
    log::Warning(std::string("Could not read the drawn frame: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
