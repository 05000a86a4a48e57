/*
 * Turns each share call into one SharedItem added to a common list, leaving empty the field that
 * its kind lacks, and logs it.
 */
#include "platform/services/share_service.h"

#include "platform/util/log.h"

namespace platform {

void ShareService::ShareImage(const std::string& imagePath, const std::string& text) {
  shared_.push_back({imagePath, text, ""});
  log::Info("Share: " + imagePath + " \"" + text + "\"");
}

void ShareService::ShareText(const std::string& text, const std::string& chooserTitle) {
  shared_.push_back({"", text, chooserTitle});
  log::Info("Share: \"" + text + "\" through \"" + chooserTitle + "\"");
}

}  // namespace platform
