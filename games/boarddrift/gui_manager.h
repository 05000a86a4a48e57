#pragma once
// Holds Board Drift's screens and switches between them.
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace games::boarddrift {

class GUIManager : public platform::Behaviour {
 public:
  static platform::Ref<GUIManager> instance;

  platform::Ref<platform::GameObject> tutorialGUI, pauseGUI, shopGUI, gameOverGUI, mainMenuGUI,
      oneMoreChanceGUI, inGameGUI;

  // The in-game screen, with the tutorial hint until the first rope of the run is tied.
  void ShowInGameGUI();
  void HideInGameGUI();
  // The board tied its rope: the hint has done its work.
  void HideTutorialGUI();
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

}  // namespace games::boarddrift
