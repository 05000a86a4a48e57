/*
 * Keeps the score text current while the menu is shown: SetEnable subscribes to GameManager's
 * score event and OnDisable drops the subscriptions.
 */
#include "games/templates/veduvuzazo/gameplay_menu.h"

#include <string>

#include "games/templates/veduvuzazo/game_manager.h"
#include "games/templates/veduvuzazo/score_controller.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::veduvuzazo {

void GameplayMenu::SetEnable() {
  Menu::SetEnable();
  // The event is static and outlives this menu, so the id is kept for OnDisable; the lambda holds
  // `this` and must not stay behind.
  listeners_.push_back(GameManager::OnScoreUpdated.Add([this](int score) { UpdateScore(score); }));
  // The event only tells of new scores, so the current one is written at once.
  if (auto* score = FindObjectOfType<ScoreController>()) UpdateScore(score->Score());
}

void GameplayMenu::OnDisable() {
  for (ListenerId id : listeners_) GameManager::OnScoreUpdated.Remove(id);
  listeners_.clear();
}

void GameplayMenu::UpdateScore(int currentScore) {
  if (_scoreText) _scoreText->SetText(std::to_string(currentScore));
}

}  // namespace games::veduvuzazo
