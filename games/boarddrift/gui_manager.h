#pragma once
// Holds Board Drift's screens and switches between them.
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace BoardDrift {

class GUIManager : public platform::Behaviour {
 public:
  static platform::Ref<GUIManager> instance;

  platform::Ref<platform::GameObject> tutorialGUI, pauseGUI, shopGUI, gameOverGUI, mainMenuGUI,
      oneMoreChanceGUI, inGameGUI;

  void ShowInGameGUI();
  void HideInGameGUI();
  // The pause panel (the game stands still).
  void ShowPauseGUI();
  // The shop (ShopHandler::Activate).
  void ShowShopGUI();
  // The menu state, and the main menu shown.
  void ShowMainMenuGUI();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace BoardDrift
