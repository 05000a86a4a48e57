/*
 * Offers a revive against a countdown. SetEnable starts the timer, which feeds the text and the
 * fill and calls GameOver when it runs out. Continue and skip both stop the timer and the pulse
 * first; continue then asks for a video, while skip takes the same way to the game-over menu as
 * the countdown. That menu's SetEnable is what ends the attempt.
 */
#include "games/templates/veduvuzazo/revive_menu.h"

#include <string>

#include "ads/ads_manager.h"
#include "games/templates/menu_helpers.h"
#include "games/templates/veduvuzazo/score_controller.h"
#include "platform/object/game_object.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::veduvuzazo {

using templates::SetInteractable;

void ReviveMenu::Awake() {
  Menu::Awake();
  _timer = GetComponent<templates::Timer>();
}

void ReviveMenu::Start() {
  OnButtonPressed(_continueButton, [this] { ContinueButtonPressed(); });
  OnButtonPressed(_skipButton, [this] { SkipButtonPressed(); });
}

void ReviveMenu::SetEnable() {
  Menu::SetEnable();
  // Each button disables itself when pressed, so a new show has to enable both again.
  SetInteractable(_continueButton, true);
  SetInteractable(_skipButton, true);
  // Without a Timer on this object the offer has no countdown and stays until a button is pressed.
  if (_timer)
    _timer->PlayTimer(
        [this](const std::string& text) {
          if (_timerText) _timerText->SetText(text);
        },
        [this](float amount) {
          if (_timerFill) _timerFill->SetFillAmount(amount);
        },
        [this] { GameOver(); });
  SetScoreDisplay();
  if (_continueButton) templates::Pulse(_continueButton->gameObject(), {1.1f, 1.1f, 0});
}

void ReviveMenu::SetScoreDisplay() {
  auto* score = FindObjectOfType<ScoreController>();
  if (_scoreText && score) _scoreText->SetText(std::to_string(score->Score()));
}

void ReviveMenu::ResetWatchAdButton() {
  if (_continueButton) templates::StopPulse(_continueButton->gameObject());
}

void ReviveMenu::ContinueButtonPressed() {
  // Guards against a second press asking for a second video.
  SetInteractable(_continueButton, false);
  ResetWatchAdButton();
  // The countdown must not run on under the video, or its end would switch to the game-over menu
  // meanwhile.
  if (_timer) _timer->StopTimer();
  // No callback is passed: this menu does not revive the ball itself, and GameManager handles the
  // revive.
  if (ads::AdsManager::instance) ads::AdsManager::instance->ShowRewardedAd(nullptr, "");
}

void ReviveMenu::SkipButtonPressed() {
  SetInteractable(_skipButton, false);
  ResetWatchAdButton();
  if (_timer) _timer->StopTimer();
  if (auto* m = manager()) m->SwitchMenu(MenuType::GameOver);
}

void ReviveMenu::GameOver() {
  if (auto* m = manager()) m->SwitchMenu(MenuType::GameOver);
}

}  // namespace games::veduvuzazo
