#pragma once
// ScoreController: a goal is worth 1; each swish in a row is worth one more (2, 3, 4, ...), and a
// plain goal starts again at 1. The third and fourth swishes in a row light the ball's streak
// effects; a plain goal puts them out.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace games::veduvuzazo {

class PlayerFX;
class scorePopupUI;

class ScoreController : public platform::Behaviour {
 public:
  static constexpr const char* kBestScoreKey = "BestScore";  // shared with Doda Dur

  // Layout values.
  platform::Ref<PlayerFX> _playerFx;
  platform::Ref<scorePopupUI> _scorePopup, _perfectPopup;

  int Score() const { return _score; }
  void AddScore(bool isSwish);
  // The best of the stored "BestScore" and Score, storing Score when it is higher.
  int GetBestScore();
  // This game's own best under kOwnBestKey, kept the same way; the game-over bar shows it, since
  // "BestScore" may hold a Doda Dur score.
  int GetOwnBestScore();
  static constexpr const char* kOwnBestKey = "VeduvuZazoBestScore";

  int swishMultiple() const { return _swishMultiple; }

 private:
  void ShowHidePlayerVFX();

  int _swishMultiple = 1;
  int _score = 0;
};

}  // namespace games::veduvuzazo
