#pragma once
// Text painted into a picture's pixels, for pictures saved to files (reports, charts) rather
// than drawn through a display.
#include <string_view>

#include "platform/math/color.h"
#include "platform/render/font_library.h"
#include "platform/render/picture.h"

namespace platform {

// Blends one line of UTF-8 text onto `picture` with its top-left corner at pixel (x, y) (rows
// counted from the top); what falls outside is cut off. Without a font nothing is painted.
void PaintText(Picture& picture, int x, int y, FontStyle style, int pixelSize,
              std::string_view text, Color color);

}  // namespace platform
