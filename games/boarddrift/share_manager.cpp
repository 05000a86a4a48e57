/*
 * Passes link, screenshot, text and pop-up requests to the engine's Sharing service, looked up
 * anew on each call. It also defines the static instances of both managers.
 */
#include "games/boarddrift/share_manager.h"

#include "games/boarddrift/rate_manager.h"
#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/services/sharing.h"
#include "platform/ui/button.h"
#include "platform/util/log.h"

using namespace platform;

namespace games::boarddrift {

Ref<RateManager> RateManager::instance;
Ref<ShareManager> ShareManager::instance;

namespace {
Sharing& Service() { return Engine::Current().Get<Sharing>(); }
}  // namespace

void RateManager::rateGame() { Service().OpenLink(androidAppStoreUrl); }

void ShareManager::share() { Service().ShareScreenshot(shareMessage); }

void OpenLinkButton::Start() {
  // With an empty url at this point no click handler is added, so a url set later has no effect.
  if (url.empty()) return;
  if (Button* button = GetComponent<Button>()) {
    Ref<OpenLinkButton> self(this);
    button->onClick.Add([self] {
      // The handler tests its reference before use and reads url at the click, so a changed link
      // is followed.
      if (self) Service().OpenLink(self->url);
    });
  }
}

void OpenLinkButton::OnAndroidTextSharingClick() { StartCoroutine(ShareAtEndOfFrame()); }

Routine OpenLinkButton::ShareAtEndOfFrame() {
  // Holds the share request back until the frame has ended.
  co_await WaitEndOfFrame();
  Service().ShareText("Share Via", subject, body);
}

void Util::ShowPopUp(const std::string& title, const std::string& message) {
  Service().ShowPopUp(title, message, {"OK"}, [](int) { log::Info("Pop-up closed"); });
}

}  // namespace games::boarddrift
