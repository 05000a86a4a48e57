#pragma once
// Shares a picture of the screen with a message, and opens links (the share and link buttons).
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::boarddrift {

class ShareManager : public platform::Behaviour {
 public:
  static platform::Ref<ShareManager> instance;

  std::string shareMessage;

  // A screenshot with shareMessage through the platform's share service.
  void share();

 protected:
  void Awake() override { instance = this; }
};

// A button that opens `url`, or shares `body` through the platform's chooser.
class OpenLinkButton : public platform::Behaviour {
 public:
  std::string url;
  std::string subject = "Share";
  std::string body;

  // At the end of the frame, the chooser "Share Via" with subject and body.
  void OnAndroidTextSharingClick();

 protected:
  void Start() override;

 private:
  platform::Routine ShareAtEndOfFrame();
};

namespace Util {
// A native pop-up with an "OK" button; the answer only goes to the log.
void ShowPopUp(const std::string& title, const std::string& message);
}  // namespace Util

}  // namespace games::boarddrift
