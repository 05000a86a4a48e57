#pragma once
// PNG pictures on disk: decoding a file into a picture and encoding a drawn frame.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/picture.h"
#include "platform/render/rgb_image.h"

namespace platform::Png {

// Files larger than this, or pictures wider or taller than kMaxSide, are refused unread.
inline constexpr size_t kMaxFileBytes = 32 << 20;
inline constexpr uint32_t kMaxSide = 8192;

// Decodes a PNG file into a picture; nullptr and a log line when the file is missing, too
// large, not a PNG or damaged.
PictureRef Load(const std::string& path);
// Writes `image` as a PNG; false and a log line on failure.
bool Save(const RgbImage& image, const std::string& path);

}  // namespace platform::Png
