/*
 * Shows and hides the run's panels as the gameplay controller's state changes, and passes button
 * presses back to that controller. The click handlers leave these panels alone; OnStateChanged
 * sets the game and death panels. The level-up panel and the perfect text run on timed routines of
 * their own.
 */
#include "games/boarddrift/ui_controller.h"

#include "games/boarddrift/colors_manager.h"
#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/gui_manager.h"
#include "games/boarddrift/level_controller.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/services/ad_mediation.h"

using namespace platform;

namespace games::boarddrift {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UIController::Start() {
  if (GameplayController* controller = GameplayController::instance())
    stateListener_ = controller->Subscribe(*this, [this](states s) { OnStateChanged(s); });
}

void UIController::OnDestroy() {
  // The controller outlives the scene, so the subscription made in Start is given back here by its
  // id.
  if (GameplayController* controller = GameplayController::instance())
    controller->onSatateChanged.Remove(stateListener_);
}

void UIController::OnStateChanged(states s) {
  switch (s) {
    case states::PLAY:
      Show(_panelGame, true);
      Show(_panelDeath, false);
      break;
    case states::MENU:
      Show(_panelGame, false);
      Show(_panelDeath, false);
      break;
    case states::DEATH:
      Show(_panelGame, false);
      // The second chance is offered once a run, while its countdown lasts.
      if (VantorGameManager::instance && !VantorGameManager::instance->oneMoreChanceUsed)
        Show(_panelDeath, true);
      break;
  }
}

void UIController::OnClickPlay() {
  if (GameplayController* controller = GameplayController::instance()) controller->Play();
}

void UIController::OnClickReload() {
  if (GameplayController* controller = GameplayController::instance()) controller->Reload();
}

void UIController::OnClickSecondChance() {
  if (VantorGameManager* manager = VantorGameManager::instance.get()) {
    // Keeps the death panel hidden at the next death, until ResetGame clears the flag for a fresh
    // run.
    manager->oneMoreChanceUsed = true;
    manager->gameState = GameState::game;
  }
  // The board is put back before Play, so the run goes on from the restored place and not from
  // where it ended.
  if (LevelController* road = LevelController::instance()) road->ResetBoat();
  if (GameplayController* controller = GameplayController::instance()) controller->Play();
  timer = 0;
  if (GUIManager::instance) GUIManager::instance->ShowInGameGUI();
  Engine::Current().Get<AdMediation>().LoadBanner();
}

void UIController::LeveUp() {
  StartCoroutine(ShowLevelUp());
  if (ColorsManager::instance) ColorsManager::instance->ChangeCameraColor();
}

Routine UIController::ShowLevelUp() {
  Show(_panelLevelUp, true);
  co_await WaitSeconds(_levelUpTime);
  Show(_panelLevelUp, false);
}

void UIController::SetPerfectCount(int count) {
  // A count of 0 blanks the text at once and starts no routine.
  if (_textPerfect) _textPerfect->SetText(count > 0 ? "AMAZING : " + std::to_string(count) : "");
  // Each call refills the countdown: with 1.2 s per show, a second perfect 1 s after the first
  // keeps the text up until about 2.2 s.
  _timerPerfect = _textPerfectTime;
  // A routine already running picks up the refilled timer. A second one would count the same timer
  // down as well and halve the time shown.
  if (count > 0 && !_isPerfectShowing) StartCoroutine(ShowPerfect());
}

Routine UIController::ShowPerfect() {
  _isPerfectShowing = true;
  if (_textPerfect) _textPerfect->gameObject().SetActive(true);
  // Counts frame by frame instead of waiting once for the full time, because SetPerfectCount may
  // refill the timer on the way.
  while (_timerPerfect > 0) {
    co_await NextFrame();
    _timerPerfect -= Time::deltaTime();
  }
  if (_textPerfect) _textPerfect->gameObject().SetActive(false);
  _isPerfectShowing = false;
}

}  // namespace games::boarddrift
