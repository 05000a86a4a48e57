#pragma once
// The "like us" button of the main menu: its caption pulses (shrinks by 0.1 on every axis at
// `animationVelocity` per second and grows back, over and over), and once the page has been
// liked the button hides itself. Tapping it opens the page (its OpenLinkButton) and counts as
// the like, as the desktop's link service cannot tell.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace games::boarddrift {

class LikeUsButton : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> descriptionText;  // the caption that pulses
  float animationVelocity = 0.4f;
  platform::Vec3 initialScale;

  // Whether the page has been liked in this run of the app.
  static bool pageLiked();
  // The page was opened from the button: it counts as liked.
  static void MarkLiked();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  platform::Routine Pulse();

  bool hasInitialScale_ = false;
};

}  // namespace games::boarddrift
