#pragma once
// PNG pictures on disk: decoding a file into a picture and encoding a drawn frame.
#include <string>

#include "platform/render/picture.h"
#include "platform/render/rgb_image.h"

namespace platform::Png {

// Decodes a PNG (or any format SDL_image reads) into a picture; nullptr and a log line when the
// file is missing or not a picture.
PictureRef Load(const std::string& path);
// Writes `image` as a PNG; false and a log line on failure.
bool Save(const RgbImage& image, const std::string& path);

}  // namespace platform::Png
