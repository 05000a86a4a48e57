/*
 * Turns each call into a log line and a Request of one common shape, so a link's address and a
 * pop-up's message both land in the text field.
 */
#include "platform/services/sharing.h"

#include "platform/util/log.h"

namespace platform {

void Sharing::ShareScreenshot(const std::string& text) {
  log::Info("Share: screenshot with \"" + text + "\"");
  requests_.push_back({"screenshot", "", "", text});
}

void Sharing::ShareText(const std::string& chooserTitle, const std::string& subject,
                        const std::string& body) {
  log::Info("Share: \"" + chooserTitle + "\" " + subject + ": " + body);
  requests_.push_back({"text", chooserTitle, subject, body});
}

void Sharing::OpenLink(const std::string& url) {
  log::Info("Open link: " + url);
  requests_.push_back({"link", "", "", url});
}

void Sharing::ShowPopUp(const std::string& title, const std::string& message,
                        const std::vector<std::string>& buttons,
                        const std::function<void(int)>& onButton) {
  log::Info("Pop-up: " + title + ": " + message);
  requests_.push_back({"popup", title, "", message});
  // Runs before ShowPopUp returns, and after the request is stored, so requests made by the
  // callback follow it in the record. With no buttons the callback isn't called.
  if (onButton && !buttons.empty()) onButton(0);
}

}  // namespace platform
