/*
 * Turns goals into points and passes each award on to the session, the sounds, the pop-ups and the
 * ball's streaks. It also keeps two stored bests, written only when asked for.
 */
#include "games/templates/veduvuzazo/score_controller.h"

#include "core/session/games_manager.h"
#include "games/templates/veduvuzazo/player_fx.h"
#include "games/templates/veduvuzazo/score_popup_ui.h"
#include "games/templates/veduvuzazo/sound_controller.h"
#include "platform/scene/find.h"
#include "platform/store/prefs.h"

using namespace platform;

namespace games::veduvuzazo {

// The multiple is settled first, because the points, the pop-up and the streaks all use it. From
// the start, two swishes and a plain goal give 2 + 3 + 1 = 6.
void ScoreController::AddScore(bool isSwish) {
  auto* sound = FindObjectOfType<SoundController>();
  if (isSwish) {
    ++_swishMultiple;
    if (_perfectPopup) _perfectPopup->SetEnable(0);
    if (sound) sound->PlayAudio(AudioType::SWISHSCORE);
  } else {
    _swishMultiple = 1;
    if (sound) sound->PlayAudio(AudioType::NORMALSCORE);
  }
  _score += _swishMultiple;
  if (core::GamesManager::instance) core::GamesManager::instance->AddScore(_swishMultiple);
  if (_scorePopup) _scorePopup->SetEnable(_swishMultiple);
  ShowHidePlayerVFX();
}

void ScoreController::ShowHidePlayerVFX() {
  if (!_playerFx) return;
  // Multiples of 2 and above 4 change nothing, so lit streaks stay lit until a plain goal.
  switch (_swishMultiple) {
    case 1:
      _playerFx->SetActive(0, false);
      _playerFx->SetActive(1, false);
      break;
    case 3:
      _playerFx->SetActive(0, true);
      break;
    case 4:
      _playerFx->SetActive(1, true);
      break;
    default:
      break;
  }
}

int ScoreController::GetBestScore() {
  const int stored = Prefs::GetInt(kBestScoreKey, 0);
  // A tie writes nothing.
  if (stored >= _score) return stored;
  Prefs::SetInt(kBestScoreKey, _score);
  return _score;
}

int ScoreController::GetOwnBestScore() {
  const int stored = Prefs::GetInt(kOwnBestKey, 0);
  if (stored >= _score) return stored;
  Prefs::SetInt(kOwnBestKey, _score);
  return _score;
}

}  // namespace games::veduvuzazo
