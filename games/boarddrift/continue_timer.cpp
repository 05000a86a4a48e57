/*
 * Runs the second chance's countdown as one coroutine that updates the circle and the number.
 * Running out marks the chance as used, ends the run and shows the session's result; StopCountdown
 * called from elsewhere ends it without that.
 */
#include "games/boarddrift/continue_timer.h"

#include <cmath>

#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::boarddrift {

void ContinueTimer::Start() {
  timerInt = timerValue;
  timerFloat = float(timerValue);
  if (timerText) timerText->SetText(std::to_string(timerValue));
  if (continueButton) continueButton->SetActive(true);
  StartCountdown();
}

void ContinueTimer::StartCountdown() {
  // A restart waits the 2 s again but keeps `timerFloat`, so the count goes on from what was left.
  StopCoroutine(countdownRoutine);
  countdownRoutine = StartCoroutine(Countdown());
}

void ContinueTimer::StopCountdown() {
  StopCoroutine(countdownRoutine);
  if (continueButton) continueButton->SetActive(false);
  gameObject().SetActive(false);
}

Routine ContinueTimer::Countdown() {
  co_await WaitSeconds(kWaitSeconds);
  while (timerFloat > 0) {
    timerFloat -= Time::deltaTime();
    if (timerCircle) timerCircle->SetFillAmount(timerFloat / float(timerValue));
    // Starting from 3, a time of 2.9 writes 3 and lowers `timerInt` to 2; the next write, a 2,
    // waits until the time falls below 2.
    if (std::floor(timerFloat) < float(timerInt)) {
      if (timerText) timerText->SetText(std::to_string(timerInt));
      --timerInt;
    }
    co_await NextFrame();
  }
  StopCountdown();
  if (VantorGameManager* manager = VantorGameManager::instance.get()) {
    // Set first, so that GameOver already finds the chance used.
    manager->oneMoreChanceUsed = true;
    manager->GameOver(0);
  }
  GameplayController::ShowSessionResult();
}

}  // namespace games::boarddrift
