/*
 * Shows the running score and handles the pause button. Score events update the text between
 * OnEnable and OnDisable, and SetEnable reads the current value from the manager on the object
 * tagged GameController.
 */
#include "games/templates/daruzivozoz/gameplay_menu.h"

#include <string>

#include "core/session/in_game_ui.h"
#include "games/templates/daruzivozoz/game_manager.h"
#include "platform/object/game_object.h"
#include "platform/scene/find.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::daruzivozoz {

void GameplayMenu::Start() {
  OnButtonPressed(_pauseButton, [this] { HandlePauseButtonPressed(); });
}

void GameplayMenu::OnEnable() {
  listener_ = GameManager::OnScoreChange.Add([this](int score) { UpdateScoreText(score); });
}

void GameplayMenu::OnDisable() { GameManager::OnScoreChange.Remove(listener_); }

void GameplayMenu::SetEnable() {
  Menu::SetEnable();
  GameObject* controller = FindWithTag("GameController");
  // The listener hears only changes made while it is registered, so the present score is fetched
  // here; without a controller or manager the text stays as it was.
  if (auto* game = controller ? controller->GetComponent<GameManager>() : nullptr)
    UpdateScoreText(game->GetScore());
}

void GameplayMenu::UpdateScoreText(int score) {
  if (_scoreText) _scoreText->SetText(std::to_string(score));
}

void GameplayMenu::HandlePauseButtonPressed() {
  // The scene has one pause, the session's; without a session the game's own pause menu.
  if (core::InGameUi::instance) return core::InGameUi::instance->ShowContinueUi();
  Time::SetTimeScale(0);
  if (auto* m = manager()) m->OpenMenu(MenuType::Pause);
}

}  // namespace games::daruzivozoz
