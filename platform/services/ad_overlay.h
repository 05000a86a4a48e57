#pragma once
// What the local ad network puts on screen: a full-screen test ad (interstitial or rewarded
// video, clearly marked, with its countdown and close button) and the bottom banner. It lives on
// its own canvas above everything, on an object that survives scene loads, and mirrors the
// network's state each frame.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace platform {

class AdMediation;
class Button;
class GameObject;
class Text;

class AdOverlay : public Behaviour {
 public:
  // The banner's strip at the bottom of the screen, in design units of the canvas: nothing a
  // player must see or touch belongs under it.
  static constexpr float kBannerHeight = 150;

  // Makes the overlay for `ads`, which keeps it for the app's run (one mediation, one overlay:
  // nothing is searched for).
  static AdOverlay& Create(AdMediation& ads);

 protected:
  void LateUpdate() override;

 private:
  void Build();
  void Refresh();

  AdMediation* ads_ = nullptr;
  Ref<GameObject> fullScreen_, banner_;
  Ref<Text> title_, countdown_, closeLabel_;
  Ref<Button> close_;
};

}  // namespace platform
