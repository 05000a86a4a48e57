/*
 * Fills in the menu's numbers every frame and passes its buttons on to the game manager, the shop
 * and the rating. Play and shop also hide the menu; GUIManager::ShowMainMenuGUI can bring it back.
 */
#include "games/boarddrift/main_menu_gui.h"

#include "core/session/games_manager.h"
#include "games/boarddrift/gui_manager.h"
#include "games/boarddrift/rate_manager.h"
#include "games/boarddrift/score_handler.h"
#include "games/boarddrift/sounds_manager.h"
#include "games/boarddrift/vantor_game_manager.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace games::boarddrift {

Ref<MainMenuGUI> MainMenuGUI::instance;

namespace {
void ButtonSound() {
  if (SoundsManager::instance) SoundsManager::instance->PlayMenuButtonSound();
}
}  // namespace

void MainMenuGUI::Awake() {
  instance = this;
  // Kept because Update puts the number after the caption: adding to the shown text would turn
  // "Best 12" into "Best 1212" a frame later.
  if (highscoreText) originalHighScoreText = highscoreText->text();
  if (gamesPlayedText) originalGamesPlayedText = gamesPlayedText->text();
}

void MainMenuGUI::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void MainMenuGUI::Update() {
  ScoreHandler* score = ScoreHandler::instance.get();
  // Without a score handler none of the texts change, not even the runs played.
  if (!score) return;
  // In the hub the session's start card names the best; the run's best beside it would differ.
  if (highscoreText) {
    highscoreText->gameObject().SetActive(!core::GamesManager::instance);
    highscoreText->SetText(originalHighScoreText + std::to_string(score->highScore()));
  }
  if (gamesPlayedText && VantorGameManager::instance)
    gamesPlayedText->SetText(originalGamesPlayedText +
                             std::to_string(VantorGameManager::instance->numberOfGames()));
  // This text has no caption to keep, so the number replaces it whole.
  if (specialPointText) specialPointText->SetText(std::to_string(score->specialPoints()));
}

void MainMenuGUI::OnPlayButtonClick() {
  ButtonSound();
  if (VantorGameManager::instance) VantorGameManager::instance->StartGame();
  gameObject().SetActive(false);
}

void MainMenuGUI::OnShopButtonClick() {
  ButtonSound();
  gameObject().SetActive(false);
  if (GUIManager::instance) GUIManager::instance->ShowShopGUI();
}

void MainMenuGUI::OnRateButtonClick() {
  ButtonSound();
  if (RateManager::instance) RateManager::instance->rateGame();
}

}  // namespace games::boarddrift
