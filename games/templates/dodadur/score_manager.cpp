/*
 * Turns platform collisions with the player into points: the running total stays here, the
 * increment goes to the session's manager if there is one, and listeners then hear the new total.
 * Best scores are compared and stored only when a getter is called, not as points arrive.
 */
#include "games/templates/dodadur/score_manager.h"

#include "core/session/games_manager.h"
#include "games/templates/dodadur/platform.h"
#include "platform/store/prefs.h"
#include "platform/util/static_reset.h"

using namespace platform;

namespace games::dodadur {

Event<int> ScoreManager::OnScoreAdded;

namespace {
const bool kStaticsReset = OnAppRestart([] { ScoreManager::OnScoreAdded.RemoveAll(); });
}  // namespace

void ScoreManager::OnEnable() {
  listener_ = Platform::OnCollideWithPlayer.Add([this] { HandleOnCollideWithPlayer(); });
}

void ScoreManager::OnDisable() { Platform::OnCollideWithPlayer.Remove(listener_); }

void ScoreManager::AddScore(int scoreValue) {
  score_ += scoreValue;
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(scoreValue);
  // Listeners get the total, not the increment: AddScore(1) at 4 points sends 5.
  OnScoreAdded.Invoke(score_);
}

int ScoreManager::GetBestScore() {
  const int stored = Prefs::GetInt(kBestScoreKey, 0);
  // A tie returns here without writing.
  if (stored >= score_) return stored;
  Prefs::SetInt(kBestScoreKey, score_);
  return score_;
}

int ScoreManager::GetOwnBestScore() {
  const int stored = Prefs::GetInt(kOwnBestKey, 0);
  if (stored >= score_) return stored;
  Prefs::SetInt(kOwnBestKey, score_);
  return score_;
}

}  // namespace games::dodadur
