/*
 * Stops the game by setting the time scale to 0 while the panel shows, and sets it again on the
 * way out. Closing brings back the scale from before the pause; going home sets 1.
 */
#include "games/boarddrift/pause_gui.h"

#include "games/boarddrift/background_music.h"
#include "games/boarddrift/gameplay_controller.h"
#include "games/boarddrift/gui_manager.h"
#include "games/boarddrift/sounds_manager.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::boarddrift {

void PauseGUI::Activate() {
  // Read before the next line sets 0, or resuming would leave the game standing still.
  timeScaleBeforePause = Time::timeScale();
  Time::SetTimeScale(0);
  gameObject().SetActive(true);
  // The pause button would stay visible under the panel's shade.
  if (GUIManager::instance) GUIManager::instance->HideInGameGUI();
}

void PauseGUI::Deactivate(float newTimeScale) {
  Time::SetTimeScale(newTimeScale);
  gameObject().SetActive(false);
  // In the menu state the in-game screen stays hidden.
  if (GUIManager::instance && VantorGameManager::instance &&
      VantorGameManager::instance->gameState == GameState::game)
    GUIManager::instance->ShowInGameGUI();
}

void PauseGUI::OnCloseButtonClick() { Deactivate(timeScaleBeforePause); }

void PauseGUI::onHomeButtonClick() {
  if (BackgroundMusic* music = BackgroundMusic::instance()) music->FadeMusic(false);
  // Uses 1 and not the remembered scale, so that the reload starts at normal speed.
  Deactivate(1);
  if (GameplayController* controller = GameplayController::instance()) controller->Reload();
}

// Only the shared flag flips here; Update picks the matching picture from it.
void PauseGUI::OnSoundButtonClick() { SoundsManager::audioEnabled = !SoundsManager::audioEnabled; }

void PauseGUI::Update() {
  if (!soundButton) return;
  if (GameObject* state = soundButton->gameObject().FindChild("State"))
    if (Image* image = state->GetComponent<Image>())
      image->sprite = SoundsManager::audioEnabled ? soundEnabledImage : soundDisabledImage;
}

}  // namespace games::boarddrift
