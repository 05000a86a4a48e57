/*
 * Keeps the run's score in memory and the best score, lifetime sum and special points in Prefs.
 * SetScore is the common path: reset and Deserialize go through it too, so both also touch the
 * stored values and the session points.
 */
#include "games/boarddrift/score_handler.h"

#include "core/session/games_manager.h"
#include "platform/store/prefs.h"

using namespace platform;

namespace games::boarddrift {

Ref<ScoreHandler> ScoreHandler::instance;

void ScoreHandler::Awake() { instance = this; }

void ScoreHandler::OnDestroy() {
  // An instance that a newer one has replaced must not clear the newer reference.
  if (instance.get() == this) instance = nullptr;
}

void ScoreHandler::SetScore(int value) {
  _score = value;
  Prefs::SetInt(kLifeTimeScoreKey, lifeTimeScore() + value);
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(1);
  if (value > highScore()) {
    // Raised before the new best is stored, so a listener calling highScore() still reads the old
    // one. With a best of 10, setting 11 raises it; a following 12 is stored silently.
    if (!highscoreScoredInThisSession) OnScoredHighscore.Invoke(value);
    highscoreScoredInThisSession = true;
    Prefs::SetInt(kHighScoreKey, value);
  }
}

int ScoreHandler::lifeTimeScore() const { return Prefs::GetInt(kLifeTimeScoreKey, 0); }
int ScoreHandler::highScore() const { return Prefs::GetInt(kHighScoreKey, 0); }
int ScoreHandler::specialPoints() const { return Prefs::GetInt(kSpecialPointsKey, 0); }
void ScoreHandler::SetSpecialPoints(int value) { Prefs::SetInt(kSpecialPointsKey, value); }

void ScoreHandler::reset() {
  SetScore(0);
  highscoreScoredInThisSession = false;
  secondaryScore = 0;
}

void ScoreHandler::Deserialize(const ScoreHandlerData& data) {
  SetScore(data.score);
  // Set after SetScore, which may itself turn the flag on.
  highscoreScoredInThisSession = data.highScoreScoredInThisSession;
}

}  // namespace games::boarddrift
