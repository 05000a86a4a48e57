/*
 * Puts the running score on a Text by two routes: a listener on the static
 * ScoreManager::OnScoreAdded, held from Awake to OnDestroy, and a fresh read from the object
 * tagged GameController when the menu is enabled. Both end in UpdateScore.
 */
#include "games/templates/dodadur/gameplay_menu.h"

#include <string>

#include "games/templates/dodadur/score_manager.h"
#include "games/templates/menu_helpers.h"
#include "platform/object/game_object.h"
#include "platform/scene/find.h"

using namespace platform;

namespace games::dodadur {

void GameplayMenu::Awake() {
  Menu::Awake();
  listener_ = ScoreManager::OnScoreAdded.Add([this](int score) { UpdateScore(score); });
}

// The event is static and the listener captures a bare this, so it has to be removed before the
// menu goes.
void GameplayMenu::OnDestroy() { ScoreManager::OnScoreAdded.Remove(listener_); }

void GameplayMenu::SetEnable() {
  Menu::SetEnable();
  GameObject* controller = FindWithTag("GameController");
  if (auto* score = controller ? controller->GetComponent<ScoreManager>() : nullptr)
    UpdateScore(score->Score());
}

void GameplayMenu::UpdateScore(int currentScore) {
  if (_scoreText) _scoreText->SetText(std::to_string(currentScore));
}

}  // namespace games::dodadur
