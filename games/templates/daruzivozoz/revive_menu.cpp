/*
 * Offers a second chance for as long as a countdown runs. Opening the menu starts the timer, which
 * feeds the text and the fill of the bar and ends in GameOver; both buttons stop it first.
 * Continue asks for a rewarded ad, while skip goes the same way as a countdown that has run out.
 */
#include "games/templates/daruzivozoz/revive_menu.h"

#include "ads/ads_manager.h"
#include "games/templates/menu_helpers.h"
#include "platform/object/game_object.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::daruzivozoz {

using templates::SetInteractable;

void ReviveMenu::Awake() {
  Menu::Awake();
  // The timer has to sit on the menu's own object to be found here.
  _timer = GetComponent<templates::Timer>();
}

void ReviveMenu::Start() {
  OnButtonPressed(_continueButton, [this] { HandleContinueButtonPressed(); });
  OnButtonPressed(_skipButton, [this] { HandleSkipButtonPressed(); });
}

void ReviveMenu::SetEnable() {
  Menu::SetEnable();
  // A press on continue disables the button, so each opening has to enable it again.
  SetInteractable(_continueButton, true);
  if (_timer)
    _timer->PlayTimer(
        [this](const std::string& text) {
          if (_timerText) _timerText->SetText(text);
        },
        [this](float amount) {
          if (_timerFill) _timerFill->SetFillAmount(amount);
        },
        [this] { GameOver(); });
  if (_continueButton) templates::Pulse(_continueButton->gameObject(), {1.1f, 1.1f, 0});
}

void ReviveMenu::SetDisable() {
  Menu::SetDisable();
  // Ends the pulse that SetEnable began, so that it does not run on behind a hidden menu.
  if (_continueButton) templates::StopPulse(_continueButton->gameObject());
}

void ReviveMenu::HandleContinueButtonPressed() {
  SetInteractable(_continueButton, false);
  // Without this the countdown could run out during the ad and switch to the game-over menu.
  if (_timer) _timer->StopTimer();
  if (ads::AdsManager::instance) ads::AdsManager::instance->ShowRewardedAd(nullptr, "");
}

void ReviveMenu::HandleSkipButtonPressed() {
  if (_timer) _timer->StopTimer();
  GameOver();
}

void ReviveMenu::GameOver() {
  if (auto* m = FindObjectOfType<MenuManager>()) m->SwitchMenu(MenuType::GameOver);
}

}  // namespace games::daruzivozoz
