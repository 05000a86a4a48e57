/*
 * Runs the revive countdown and the ways out of it. Enabling the menu starts the timer, whose
 * callbacks feed the text and the ring and call GameOver at the end. Both buttons stop the timer
 * first, so that it can't switch menus after a choice.
 */
#include "games/templates/dodadur/revive_menu.h"

#include "ads/ads_manager.h"
#include "games/templates/menu_helpers.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace games::dodadur {

using templates::SetInteractable;

void ReviveMenu::Awake() {
  Menu::Awake();
  // The timer is looked up on the menu's own object; without one the offer shows with no
  // countdown.
  _timer = GetComponent<templates::Timer>();
}

void ReviveMenu::Start() {
  OnButtonPressed(_continueButton, [this] { ContinueButtonPressed(); });
  OnButtonPressed(_skipButton, [this] { SkipButtonPressed(); });
}

void ReviveMenu::SetEnable() {
  Menu::SetEnable();
  SetInteractable(_continueButton, true);
  StartTimer();
  if (_continueButton) templates::Pulse(_continueButton->gameObject(), {1.1f, 1.1f, 0});
}

void ReviveMenu::SetDisable() {
  Menu::SetDisable();
  if (_continueButton) templates::StopPulse(_continueButton->gameObject());
}

void ReviveMenu::StartTimer() {
  if (!_timer) return;
  _timer->PlayTimer(
      [this](const std::string& text) {
        if (_timerText) _timerText->SetText(text);
      },
      [this](float amount) {
        if (_timerFill) _timerFill->SetFillAmount(amount);
      },
      [this] { GameOver(); });
}

void ReviveMenu::ContinueButtonPressed() {
  // Keeps a second press from asking for another video; SetEnable turns the button on again for
  // the next offer.
  SetInteractable(_continueButton, false);
  if (_timer) _timer->StopTimer();
  // No callback is passed: MenuScheduler learns of the reward from the ad service's event and
  // changes the menu then.
  if (ads::AdsManager::instance) ads::AdsManager::instance->ShowRewardedAd(nullptr, "");
}

void ReviveMenu::SkipButtonPressed() {
  if (_timer) _timer->StopTimer();
  if (auto* m = manager()) m->SwitchMenu(MenuType::GameOver);
}

void ReviveMenu::GameOver() {
  if (auto* m = manager()) m->SwitchMenu(MenuType::GameOver);
}

}  // namespace games::dodadur
