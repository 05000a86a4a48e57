/*
 * Shows and hides the game's screens for callers that reach it through `instance`; a screen
 * reference left unset is skipped. Pause and shop are passed on to the classes that run them.
 */
#include "games/boarddrift/gui_manager.h"

#include "core/session/in_game_ui.h"
#include "games/boarddrift/pause_gui.h"
#include "games/boarddrift/shop_handler.h"
#include "games/boarddrift/vantor_game_manager.h"

using namespace platform;

namespace games::boarddrift {

Ref<GUIManager> GUIManager::instance;

void GUIManager::Awake() { instance = this; }

void GUIManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void GUIManager::ShowInGameGUI() {
  if (inGameGUI) inGameGUI->SetActive(true);
  if (tutorialGUI) tutorialGUI->SetActive(true);
}

void GUIManager::HideTutorialGUI() {
  // Does nothing once the hint is hidden, so repeated calls do no harm.
  if (tutorialGUI && tutorialGUI->activeSelf()) tutorialGUI->SetActive(false);
}

void GUIManager::HideInGameGUI() {
  if (inGameGUI) inGameGUI->SetActive(false);
}

void GUIManager::ShowPauseGUI() {
  // The scene's one pause is the session's; the game's own panel only without a session.
  if (core::InGameUi::instance) return core::InGameUi::instance->ShowContinueUi();
  // PauseGUI::Activate stops time as well as showing the panel, so the object is not just switched
  // on here.
  if (pauseGUI)
    if (auto* pause = pauseGUI->GetComponent<PauseGUI>()) pause->Activate();
}

void GUIManager::ShowShopGUI() {
  if (ShopHandler::instance) ShopHandler::instance->Activate();
}

void GUIManager::ShowMainMenuGUI() {
  // PauseGUI brings the in-game screen back only in GameState::game, so the state has to leave it
  // here.
  if (VantorGameManager::instance) VantorGameManager::instance->gameState = GameState::menu;
  if (mainMenuGUI) mainMenuGUI->SetActive(true);
}

}  // namespace games::boarddrift
