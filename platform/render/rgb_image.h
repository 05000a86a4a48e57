#pragma once
// A drawn frame read back from a display: 3 bytes per pixel (R, G, B), rows top to bottom.
#include <cstdint>
#include <vector>

namespace platform {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

}  // namespace platform
