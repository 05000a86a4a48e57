#pragma once
// The shop screen: the selected board's name and price, the stars to spend, and unlock or play
// for the selected board.
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace games::boarddrift {

class ShopGUI : public platform::Behaviour {
 public:
  static platform::Ref<ShopGUI> instance;

  platform::Ref<platform::Text> selectedItemText, selectedItemPriceText, specialPointsText;
  platform::Ref<platform::GameObject> unlockButton, playButton, bottomSpecialPointImage;

  // Unlocks the selected board when there are stars enough.
  void onUnlockButtonClick();
  // Plays with the selected board: back to the menu with it in use.
  void onPlayButtonClick();
  void OnBackButtonClick();

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void LateUpdate() override;
};

}  // namespace games::boarddrift
