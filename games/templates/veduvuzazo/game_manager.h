#pragma once
// GameManager: the game's course. The first tap opens the score view; every goal scores through
// ScoreController; the end of a game (a rise into a hoop, a hoop left behind, the ground) shows
// the game's own revive offer (from 3 points with a video ready, once a scene) or its game-over
// menu, which ends the attempt (EndAttempt: an interstitial and the session's result). The
// revive's video puts the ball back at its last goal, hanging still, and the attempt plays on.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::veduvuzazo {

class PlayerBehaviour;
class ScoreController;

class GameManager : public platform::Behaviour {
 public:
  static platform::Event<int> OnScoreUpdated;  // the new score

  // Layout values.
  platform::Ref<PlayerBehaviour> _player;
  int minScoreToRevive = 3;

  void StartGameplay();
  // The end of a game; ignored while the game is over.
  void GameEnd();
  // The end of the attempt, once no revive can follow: interstitial and the session's result.
  void EndAttempt();

  bool isGameOver() const { return _isGameOver; }
  platform::Vec2 lastGoalPosition() const { return _lastGoalPosition; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanRevive() const;
  void RevivePlayer();
  void HandleOnGoal(bool swish);

  bool _isGameOver = false;
  bool _isRevive = false;  // a revive was offered in this scene
  platform::Vec2 _lastGoalPosition;
  platform::Ref<ScoreController> _scoreController;
  platform::ListenerId goal_ = 0, end_ = 0, first_ = 0, rewarded_ = 0;
};

}  // namespace games::veduvuzazo
