#include "platform/files/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/util/files.h"
#include "platform/util/log.h"

namespace platform::Png {
namespace {

// An SDL stream that appends what is written to a byte vector, so a picture is encoded in memory
// and reaches its file through one checked, atomic write.
SDL_RWops* OpenMemoryWriter(Bytes& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->hidden.unknown.data1 = &out;
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    auto& bytes = *static_cast<Bytes*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size * count);
    return count;
  };
  rw->close = [](SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

// The picture of a decoded surface (freed here); nullptr with the reason in `why`.
PictureRef FromSurface(SDL_Surface* loaded, const std::string& path, std::string& why) {
  if (!loaded) {
    why = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    why = SDL_GetError();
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

uint32_t BigEndian32(const Bytes& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

}  // namespace

PictureRef Load(const std::string& path) {
  std::string why;
  auto pic = FromSurface(IMG_Load(path.c_str()), path, why);
  if (!pic) log::Warning("Could not read picture " + path + ": " + why);
  return pic;
}

PictureRef LoadChecked(const std::string& path, const PngLimits& limits, std::string& why) {
  auto bytes = files::ReadBytes(path, limits.maxBytes, &why);
  if (!bytes) return nullptr;
  // The signature and the header chunk come first in every PNG; the size is checked before
  // decoding, so a small file cannot ask for a huge picture.
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes->size() < 33 || !std::equal(kSignature, kSignature + 8, bytes->begin()) ||
      std::memcmp(bytes->data() + 12, "IHDR", 4) != 0) {
    why = "is not a PNG";
    return nullptr;
  }
  uint32_t width = BigEndian32(*bytes, 16), height = BigEndian32(*bytes, 20);
  if (width == 0 || height == 0 || width > uint32_t(limits.maxSide) ||
      height > uint32_t(limits.maxSide)) {
    why = "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  return FromSurface(rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr, path, why);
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
  Bytes encoded;
  SDL_RWops* out = OpenMemoryWriter(encoded);
  bool ok = out && IMG_SavePNG_RW(s, out, 1) == 0;
  SDL_FreeSurface(s);
  if (!ok) {
    log::Warning("Could not encode " + path + ": " + IMG_GetError());
    return false;
  }
  return files::WriteBytes(path, encoded);
}

}  // namespace platform::Png
