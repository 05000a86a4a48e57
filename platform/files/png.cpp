/*
 * Turns PNG files into RGBA pictures and RGB frames into PNG files through SDL_image. Load goes
 * from cheap checks to costly work: a size-capped read, the signature and sides in the header,
 * then decoding, conversion to four bytes a pixel and a copy by rows. Save wraps the caller's
 * pixels in a surface, encodes them into memory and hands the finished bytes to a single file
 * write, whose result it returns.
 */
#include "platform/files/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/util/files.h"
#include "platform/util/log.h"

namespace platform::Png {
namespace {

// An SDL stream that appends what is written to a byte vector, so a picture is encoded in memory
// and reaches its file through one checked, atomic write.
SDL_RWops* OpenMemoryWriter(Bytes& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  // The stream keeps just the address of `out`, so the vector must outlive it.
  rw->hidden.unknown.data1 = &out;
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    auto& bytes = *static_cast<Bytes*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size * count);
    // SDL expects the number of items written, not bytes; the whole block was appended, so that is
    // `count`.
    return count;
  };
  rw->close = [](SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

// Width and height from a PNG's header, when the bytes start like one.
std::optional<std::pair<uint32_t, uint32_t>> PngHeaderSize(const Bytes& b) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
  // then two 4-byte numbers at 16 and 20.
  if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return std::nullopt;
  auto word = [&](size_t at) {
    // PNG stores the most significant byte first: 00 00 02 80 gives 2 * 256 + 128 = 640.
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
  };
  return std::pair{word(16), word(20)};
}

}  // namespace

PictureRef Load(const std::string& path) {
  auto file = files::ReadBytes(path, kMaxFileBytes);
  if (!file) {
    log::Warning("Could not read picture " + path + ": it " + file.error());
    return nullptr;
  }
  // The size in the header is checked before decoding: a small file may claim a vast picture.
  auto size = PngHeaderSize(*file);
  if (!size) {
    log::Warning("Could not read picture " + path + ": it is not a PNG");
    return nullptr;
  }
  if (size->first > kMaxSide || size->second > kMaxSide) {
    log::Warning("Could not read picture " + path + ": " + std::to_string(size->first) + " x " +
                 std::to_string(size->second) + " is larger than " + std::to_string(kMaxSide) +
                 " pixels a side");
    return nullptr;
  }
  // The stream reads `file` in place, so the bytes must stay until it is closed. The loader leaves
  // it open, hence the close below whether or not decoding worked.
  SDL_RWops* in = SDL_RWFromConstMem(file->data(), int(file->size()));
  SDL_Surface* loaded = in ? IMG_LoadPNG_RW(in) : nullptr;
  if (in) SDL_RWclose(in);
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
  // Rows are copied one by one because the surface's pitch may be larger than width * 4, while the
  // picture's rows are packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&bytes[size_t(y) * rgba->w * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return pic;
}

bool Save(const RgbImage& image, const std::string& path) {
  // The pixels must cover the whole frame, or the encoder would read past them: 4 x 2 needs 24
  // bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() < size_t(image.width) * image.height * 3) {
    log::Warning("Not saving an empty picture to " + path);
    return false;
  }
  // The surface borrows the image's pixels, so freeing it leaves them alone.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgb.data()), image.width,
                                         image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) {
    log::Warning(std::string("Could not wrap the picture: ") + SDL_GetError());
    return false;
  }
  Bytes encoded;
  SDL_RWops* out = OpenMemoryWriter(encoded);
  // The 1 has SDL_image close the stream, which runs the close callback above.
  bool ok = out && IMG_SavePNG_RW(s, out, 1) == 0;
  SDL_FreeSurface(s);
  if (!ok) {
    log::Warning("Could not encode " + path + ": " + IMG_GetError());
    return false;
  }
  return files::WriteBytes(path, encoded);
}

}  // namespace platform::Png
