/*
 * Steers a game from the first hop to its end, and possibly through one revive. EndGame stops the
 * player and spawner, decides whether a revive can be offered and announces that through
 * OnEndGame. A rewarded video then leads to Revive, which undoes the game-over state; otherwise
 * EndAttempt shows the ad and the result. Two flags carry the state: _isGameOver is cleared by a
 * revive, _isRevive never is.
 */
#include "games/templates/dodadur/game_manager.h"

#include "ads/ads_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/templates/dodadur/menu_copy.h"
#include "games/templates/dodadur/platform_spawner.h"
#include "games/templates/dodadur/player_behaviour.h"
#include "games/templates/dodadur/score_manager.h"
#include "games/templates/dodadur/sound_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::dodadur {

Event<> GameManager::OnStartGame;
Event<bool> GameManager::OnEndGame;

namespace {
const bool kStaticsReset = OnAppRestart([] {
  GameManager::OnStartGame.RemoveAll();
  GameManager::OnEndGame.RemoveAll();
});
}  // namespace

void GameManager::Awake() {
  _scoreManager = GetComponent<ScoreManager>();
  if (_player)
    _player->OnFirstJump.Add([self = Ref<GameManager>(this)] {
      if (self) self->StartGame();
    });
}

void GameManager::OnEnable() {
  // The lambda captures a bare this, so the id is kept for OnDisable to remove it.
  rewardedListener_ = Engine::Current().Get<AdMediation>().onRewardedRewarded.Add(
      [this](const std::string&) { Revive(); });
}

void GameManager::OnDisable() {
  Engine::Current().Get<AdMediation>().onRewardedRewarded.Remove(rewardedListener_);
}

bool GameManager::CanRevive() const {
  // A score of 2 gets no offer, 3 does.
  return _scoreManager && _scoreManager->Score() > 2 && ads::AdsManager::instance &&
         ads::AdsManager::instance->IsRewardedAdLoaded() && !_isRevive;
}

void GameManager::EndGame() {
  if (_isGameOver) return;
  // Set before anything is notified, so a repeated call during the steps below returns at once.
  _isGameOver = true;
  if (_player) _player->OnGameOver();
  if (_spawner) _spawner->OnGameOver();
  const bool canRevive = CanRevive();
  // Marked after CanRevive, which would otherwise refuse. The offer itself uses up the revive,
  // even if it is declined.
  if (canRevive) _isRevive = true;
  if (auto* sound = FindObjectOfType<SoundController>()) sound->PlayAudio(AudioType::GAMEOVER);
  OnEndGame.Invoke(canRevive);  // the revive offer or the game-over menu
  if (!canRevive) EndAttempt();
}

void GameManager::EndAttempt() {
  // Outside a started session there is neither an ad nor a result.
  if (!core::GamesManager::GameStarted || !core::InGameUi::instance) return;
  if (ads::AdsManager::instance) ads::AdsManager::instance->ShowInterstitial();
  core::InGameUi::instance->ShowResultUi();
}

void GameManager::Revive() {
  // Only from the revive offer: a video watched for another offer (the win screen's double
  // tickets) must not bring the ball back, nor a second time.
  auto* menus = FindObjectOfType<MenuManager>();
  if (!_isGameOver || !menus || menus->GetCurrentMenu() != MenuType::Revive) return;
  // Lets the next fall end the game again, this time without an offer.
  _isGameOver = false;
  if (_player) _player->Revive();
  if (_spawner) _spawner->Revive();
}

}  // namespace games::dodadur
