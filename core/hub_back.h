#pragma once
// The hub's back key (Escape on a desktop, the browser's back on the web): it presses the close
// button of the panel opened last, so panels close in turn; on the bare hub it asks "Leave the
// game?" before the app quits.
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"

namespace core {

class HubBack : public platform::Behaviour {
 public:
  // The dialog the back key opens on the bare hub, its "Stay" marked as a close button.
  platform::Ref<platform::GameObject> LeaveConfirm;

  // Marks `close` as what the back key presses while it is shown, that is, while its panel is
  // open; the panel opened last is closed first.
  static void ClosesOnBack(platform::Button& close);

  // Bound to the dialog's buttons.
  void HideLeaveConfirm();
  void Leave();

 protected:
  void Update() override;
};

// Keeps its button among those the back key presses while the button is shown (see HubBack).
class BackCloses : public platform::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace core
