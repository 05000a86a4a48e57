#include "platform/files/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/util/log.h"

namespace platform::Png {

PictureRef Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    log::Warning("Could not read picture " + path + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    log::Warning("Could not convert picture " + path + ": " + SDL_GetError());
    return nullptr;
  }
  auto pic = std::make_shared<Picture>(rgba->w, rgba->h, path);
  auto& bytes = pic->mutableBytes();
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&bytes[size_t(y) * rgba->w * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return pic;
}

bool Save(const RgbImage& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() < size_t(image.width) * image.height * 3) {
    log::Warning("Not saving an empty picture to " + path);
    return false;
  }
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgb.data()), image.width,
                                         image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) {
    log::Warning(std::string("Could not wrap the picture: ") + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log::Warning("Could not write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace platform::Png
