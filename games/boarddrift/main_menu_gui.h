#pragma once
// Board Drift's main menu: best score, runs played and stars, with play, shop and rate.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace games::boarddrift {

class MainMenuGUI : public platform::Behaviour {
 public:
  static platform::Ref<MainMenuGUI> instance;

  platform::Ref<platform::Text> highscoreText, gamesPlayedText, specialPointText;
  // The captions the two texts had when the menu was created.
  std::string originalHighScoreText, originalGamesPlayedText;

  void OnPlayButtonClick();
  void OnShopButtonClick();
  void OnRateButtonClick();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};

}  // namespace games::boarddrift
