/*
 * Captures the screen from a coroutine and passes it on for sharing only when the capture gave a
 * path.
 */
#include "games/templates/dodadur/share_on_social_media.h"

#include "platform/files/screen_capture.h"
#include "platform/scene/engine.h"
#include "platform/services/sharing.h"
#include "platform/util/files.h"

using namespace platform;

namespace games::dodadur {

Routine ShareOnSocialMedia::TakeScreenShotAndShare() {
  // Waits until the frame is fully drawn, so the picture is complete.
  co_await WaitEndOfFrame();
  const std::string path = ScreenCapture::CaptureToFolder(files::CacheDir().string(), kFileName);
  if (!path.empty())
    Engine::Current().Get<Sharing>().ShareScreenshot("I hopped this far in Doda Dur!");
}

}  // namespace games::dodadur
