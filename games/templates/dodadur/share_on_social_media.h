#pragma once
// ShareOnSocialMedia: the game-over menu's share. At the end of the frame it captures the whole
// screen into "sharedImage.png" in the cache folder (replacing the last one) and offers it to the
// platform's sharing service.
#include "platform/object/behaviour.h"
#include "platform/routine/routine.h"

namespace games::dodadur {

class ShareOnSocialMedia : public platform::Behaviour {
 public:
  static constexpr const char* kFileName = "sharedImage.png";

  void HandleShare() { StartCoroutine(TakeScreenShotAndShare()); }
  platform::Routine TakeScreenShotAndShare();
};

}  // namespace games::dodadur
