/*
 * Turns the game's events into score, menu changes and the end of an attempt. A death enters
 * HandleEndScreen, which either makes the revive offer or calls GameOver; a declined offer reaches
 * GameOver later through GameoverMenu. A watched video passes the checks of the string overload
 * before the plain RevivePlayer moves ball and camera. The flags _isRevived and _isOver limit the
 * offer and the result to one each per manager.
 */
#include "games/templates/daruzivozoz/game_manager.h"

#include "ads/ads_manager.h"
#include "core/session/games_manager.h"
#include "core/session/in_game_ui.h"
#include "games/templates/daruzivozoz/camera_follow.h"
#include "games/templates/daruzivozoz/color_changer.h"
#include "games/templates/daruzivozoz/menu_copy.h"
#include "games/templates/daruzivozoz/player.h"
#include "games/templates/daruzivozoz/star.h"
#include "platform/scene/engine.h"
#include "platform/scene/find.h"
#include "platform/services/ad_mediation.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::daruzivozoz {

Event<int> GameManager::OnScoreChange;

namespace {
const bool kStaticsReset = OnAppRestart([] { GameManager::OnScoreChange.RemoveAll(); });
}  // namespace

void GameManager::OnEnable() {
  gameplay_ = Player::OnGameplay.Add([this] { GameplayInit(); });
  death_ = Player::OnPlayerDeath.Add([this] { HandleEndScreen(); });
  star_ = Star::OnStarCollected.Add([this] { UpdateScore(); });
  changer_ = ColorChanger::OnColorChange.Add([this](Vec2 at) { UpdateCheckPoint(at); });
  rewarded_ = Engine::Current().Get<AdMediation>().onRewardedRewarded.Add(
      [this](const std::string& unit) { RevivePlayer(unit); });
}

// Removes by the ids kept in OnEnable; the listeners capture this, so they must not stay
// registered once the manager is gone.
void GameManager::OnDisable() {
  Player::OnGameplay.Remove(gameplay_);
  Player::OnPlayerDeath.Remove(death_);
  Star::OnStarCollected.Remove(star_);
  ColorChanger::OnColorChange.Remove(changer_);
  Engine::Current().Get<AdMediation>().onRewardedRewarded.Remove(rewarded_);
}

void GameManager::GameplayInit() {
  if (auto* menus = FindObjectOfType<MenuManager>()) menus->SwitchMenu(MenuType::Gameplay);
}

void GameManager::UpdateScore() {
  ++_score;
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
  OnScoreChange.Invoke(_score);
}

bool GameManager::CanRevive() const {
  return !_isRevived && _score >= _minScoreToRevive && ads::AdsManager::instance &&
         ads::AdsManager::instance->IsRewardedAdLoaded();
}

void GameManager::HandleEndScreen() {
  auto* menus = FindObjectOfType<MenuManager>();
  if (menus) menus->SwitchMenu(MenuType::EndScreen);
  if (CanRevive()) {
    // Set when the offer is made, not when the video is watched, so a declined offer is used up
    // too.
    _isRevived = true;
    if (menus) menus->OpenMenu(MenuType::Revive);
    return;
  }
  GameOver();
}

void GameManager::GameOver() {
  // GameoverMenu calls this whenever it is enabled, so the guard prevents a second interstitial
  // and result.
  if (_isOver) return;
  _isOver = true;
  if (ads::AdsManager::instance) ads::AdsManager::instance->ShowInterstitial();
  if (!core::GamesManager::instance || !core::InGameUi::instance) return;
  // Reaching the needed score exactly wins: with 5 needed, 4 loses and 5 wins.
  if (core::GamesManager::Score < core::GamesManager::instance->neededScore)
    core::InGameUi::instance->ShowLoseUi();
  else
    core::InGameUi::instance->ShowWinUi();
}

void GameManager::RevivePlayer(const std::string&) {
  // Only the revive offer's video brings the ball back: a video watched for another offer (the
  // win screen's double tickets) must not, nor one watched after the offer was declined.
  auto* menus = FindObjectOfType<MenuManager>();
  if (!_player || !_player->isGameOver() || !menus || menus->GetCurrentMenu() != MenuType::Revive)
    return;
  RevivePlayer();
}

void GameManager::RevivePlayer() {
  if (auto* menus = FindObjectOfType<MenuManager>()) {
    menus->CloseMenu();
    menus->SwitchMenu(MenuType::Gameplay);
  }
  if (_player) _player->HandleContinueGameplay({_playerCheckPoint.x, _playerCheckPoint.y, 0});
  // FollowCam only raises the target, so a checkpoint below the camera has to be set directly.
  if (_cameraFollow) _cameraFollow->UpdateCamPosition(_playerCheckPoint);
}

void GameManager::ResumeGameplay() {
  if (_player) _player->HandleResumeGameplay();
}

}  // namespace games::daruzivozoz
