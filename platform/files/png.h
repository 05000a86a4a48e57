#pragma once
// PNG pictures on disk: decoding a file into a picture and encoding a drawn frame.
#include <string>

#include "platform/render/picture.h"
#include "platform/render/rgb_image.h"

namespace platform::Png {

// Decodes a PNG (or any format SDL_image reads) into a picture; nullptr and a log line when the
// file is missing or not a picture.
PictureRef Load(const std::string& path);
// Limits of a picture read from outside the app.
struct PngLimits {
  size_t maxBytes = 16 << 20;  // file size
  int maxSide = 4096;          // width and height in pixels
};
// Decodes a file that must be a PNG within `limits`; nullptr with the reason in `why` ("is not a
// PNG", "is 9000 x 9000 pixels"...). Logs nothing, so the caller writes the one warning it needs.
PictureRef LoadChecked(const std::string& path, const PngLimits& limits, std::string& why);
// Writes `image` as a PNG; false and a log line on failure.
bool Save(const RgbImage& image, const std::string& path);

}  // namespace platform::Png
