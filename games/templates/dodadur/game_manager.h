#pragma once
// GameManager: the game's course. The first hop starts it (OnStartGame); the ball on the floor
// ends it (OnEndGame, with whether a revive can be offered: from 3 points, with a video ready,
// once a scene), with an interstitial, the game-over sound and the session's result screen. A
// watched video brings the ball back on its last platform.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace DodaDur {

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

}  // namespace DodaDur
