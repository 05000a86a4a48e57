#pragma once
// Capturing what the screen shows: the current scenes are drawn (offscreen when there is no
// window) and read back.
#include <string>

#include "platform/render/rgb_image.h"

namespace platform::ScreenCapture {

// The frame as it would be drawn now; false when drawing is unavailable (logged).
bool Capture(RgbImage& out);
// Captures and writes a PNG at `path`; false on failure (logged).
bool CaptureToFile(const std::string& path);
// Captures into `folder`/`fileName` (the temporary cache folder for sharing) and returns the
// file's path, or "" on failure.
std::string CaptureToFolder(const std::string& folder,
                            const std::string& fileName = "sharedImage.png");

}  // namespace platform::ScreenCapture
