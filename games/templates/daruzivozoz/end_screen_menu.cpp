/*
 * Refreshes both score texts each time the menu is enabled, reading the score from the scene's
 * GameManager and the best from the stored preferences.
 */
#include "games/templates/daruzivozoz/end_screen_menu.h"

#include <string>

#include "games/templates/daruzivozoz/game_manager.h"
#include "platform/scene/find.h"
#include "platform/store/prefs.h"

using namespace platform;

namespace games::daruzivozoz {

void EndScreenMenu::SetEnable() {
  Menu::SetEnable();
  SetLastScore();
  SetBestScore();
}

int EndScreenMenu::GetLastScore() const {
  auto* game = FindObjectOfType<GameManager>();
  return game ? game->GetScore() : 0;
}

void EndScreenMenu::SetLastScore() {
  if (_scoreText) _scoreText->SetText(std::to_string(GetLastScore()));
}

void EndScreenMenu::SetBestScore() {
  const int last = GetLastScore();
  int best = Prefs::GetInt(kHighScoreKey, 0);
  // With 7 stored and 9 scored, 9 is stored and shown; a tie writes nothing.
  if (best < last) {
    best = last;
    Prefs::SetInt(kHighScoreKey, last);
  }
  if (_bestScoreText) _bestScoreText->SetText(std::to_string(best));
}

}  // namespace games::daruzivozoz
