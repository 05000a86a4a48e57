#pragma once
// GameManager: the game's course. The first hop starts it (OnStartGame); the ball on the floor
// ends a game (OnEndGame, with whether a revive can be offered: from 3 points, with a video
// ready, once a scene) with the game-over sound. A watched video brings the ball back on its last
// platform and the attempt plays on; the game-over menu ends the attempt (EndAttempt: an
// interstitial and the session's result screen), so no result comes before a declined revive.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::dodadur {

class PlayerBehaviour;
class PlatformSpawner;
class ScoreManager;

class GameManager : public platform::Behaviour {
 public:
  static platform::Event<> OnStartGame;
  static platform::Event<bool> OnEndGame;  // true: a revive can be offered

  // Layout values.
  platform::Ref<PlayerBehaviour> _player;
  platform::Ref<PlatformSpawner> _spawner;

  // The end of a game (the floor's OnGameOver); ignored while the game is over.
  void EndGame();
  // The end of the attempt, once no revive can follow: interstitial and the session's result.
  void EndAttempt();

  bool isGameOver() const { return _isGameOver; }
  bool isRevive() const { return _isRevive; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartGame() { OnStartGame.Invoke(); }
  bool CanRevive() const;
  void Revive();

  bool _isGameOver = false;
  bool _isRevive = false;
  platform::Ref<ScoreManager> _scoreManager;
  platform::ListenerId rewardedListener_ = 0;
};

}  // namespace games::dodadur
