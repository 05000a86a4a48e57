/*
 * Chains drawing, PNG encoding and folder creation, each step running only if the one before it
 * succeeded.
 */
#include "platform/files/screen_capture.h"

#include <filesystem>
#include <system_error>

#include "platform/files/png.h"
#include "platform/render/graphics.h"
#include "platform/util/log.h"

namespace platform::ScreenCapture {

bool Capture(RgbImage& out) { return Engine::Current().Get<Graphics>().Capture(out); }

bool CaptureToFile(const std::string& path) {
  RgbImage image;
  return Capture(image) && Png::Save(image, path);
}

std::string CaptureToFolder(const std::string& folder, const std::string& fileName) {
  // With an error code, failure is reported here instead of thrown; a folder that already exists
  // is not an error.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    log::Warning("Could not make folder " + folder + ": " + ec.message());
    return "";
  }
  std::string path = (std::filesystem::path(folder) / fileName).string();
  return CaptureToFile(path) ? path : "";
}

}  // namespace platform::ScreenCapture
