/*
 * Carries an attempt from the first jump to its end, driven by events from the hoops, the ball and
 * the rewarded ads. Goals raise the score and move the revive point; a game end leads either to
 * the revive offer or to the game-over menu and the session's result. _isGameOver gates these
 * steps: goals count only while it is false, and a revive needs it true.
 */
#include "games/templates/veduvuzazo/game_manager.h"

#include "ads/ads_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/templates/veduvuzazo/menu_copy.h"
#include "games/templates/veduvuzazo/player_behaviour.h"
#include "games/templates/veduvuzazo/player_movement.h"
#include "games/templates/veduvuzazo/rim_behaviour.h"
#include "games/templates/veduvuzazo/score_controller.h"
#include "games/templates/veduvuzazo/sound_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::veduvuzazo {

Event<int> GameManager::OnScoreUpdated;

namespace {
const bool kStaticsReset = OnAppRestart([] { GameManager::OnScoreUpdated.RemoveAll(); });

MenuManager* Menus() { return FindObjectOfType<MenuManager>(); }
}  // namespace

void GameManager::Awake() { _scoreController = GetComponent<ScoreController>(); }

void GameManager::OnEnable() {
  goal_ = RimBehaviour::OnGoal.Add([this](bool swish) { HandleOnGoal(swish); });
  end_ = RimBehaviour::OnGameEnd.Add([this] { GameEnd(); });
  first_ = PlayerMovement::OnFirstJump.Add([this] { StartGameplay(); });
  rewarded_ = Engine::Current().Get<AdMediation>().onRewardedRewarded.Add(
      [this](const std::string&) { RevivePlayer(); });
}

// The handlers capture this manager, and their sources are static or engine-wide, so each must
// come off before the manager goes.
void GameManager::OnDisable() {
  RimBehaviour::OnGoal.Remove(goal_);
  RimBehaviour::OnGameEnd.Remove(end_);
  PlayerMovement::OnFirstJump.Remove(first_);
  Engine::Current().Get<AdMediation>().onRewardedRewarded.Remove(rewarded_);
}

void GameManager::StartGameplay() {
  if (auto* menus = Menus()) menus->SwitchMenu(MenuType::Gameplay);
}

void GameManager::HandleOnGoal(bool swish) {
  if (!_scoreController || _isGameOver)
    return;  // a dead ball falling through a hoop scores nothing
  _scoreController->AddScore(swish);
  if (_player) {
    // Kept as the place where RevivePlayer puts the ball back; without a player the earlier
    // position stays.
    const Vec3 at = _player->transform().position();
    _lastGoalPosition = {at.x, at.y};
  }
  OnScoreUpdated.Invoke(_scoreController->Score());
}

// The score limit is inclusive: with minScoreToRevive at 5, a score of 5 qualifies and 4 does not.
bool GameManager::CanRevive() const {
  return !_isRevive && _scoreController && _scoreController->Score() >= minScoreToRevive &&
         ads::AdsManager::instance && ads::AdsManager::instance->IsRewardedAdLoaded();
}

void GameManager::GameEnd() {
  // Further end events are ignored until a revive clears the flag, so one death cannot switch
  // menus twice.
  if (_isGameOver) return;
  _isGameOver = true;
  if (_player) _player->SetPlayerDeath(true);
  if (auto* sound = FindObjectOfType<SoundController>()) sound->PlayAudio(AudioType::GAMEOVER);
  // The revive offer first when it can pay, else the game-over menu and the attempt's end.
  const bool revive = CanRevive();
  // Spent when the offer is shown, not when the video is watched, so the next death goes to game
  // over.
  if (revive) _isRevive = true;
  if (auto* menus = Menus()) menus->SwitchMenu(revive ? MenuType::Revive : MenuType::GameOver);
  if (!revive) EndAttempt();
}

void GameManager::EndAttempt() {
  // Outside a started session game, the game-over menu is all that appears.
  if (!core::GamesManager::GameStarted || !core::InGameUi::instance) return;
  if (ads::AdsManager::instance) ads::AdsManager::instance->ShowInterstitial();
  core::InGameUi::instance->ShowResultUi();
}

void GameManager::RevivePlayer() {
  // Only the revive offer's video: one watched for another offer (the win screen's double
  // tickets) must not bring the ball back.
  auto* menus = Menus();
  // A second reward is ignored too, since the first one clears _isGameOver and leaves the revive
  // menu.
  if (!_isGameOver || !menus || menus->GetCurrentMenu() != MenuType::Revive) return;
  _isGameOver = false;
  menus->SwitchMenu(MenuType::Gameplay);
  if (_player) _player->Revive(_lastGoalPosition);
}

}  // namespace games::veduvuzazo
