#pragma once

namespace platform {

// A rectangle from its bottom-left corner: pixels from the bottom-left of the screen, or
// fractions of the screen where a field says so.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace platform
