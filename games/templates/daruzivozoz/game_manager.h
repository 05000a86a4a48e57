#pragma once
// GameManager: the game's course. The first tap opens the score view; stars score on the game and
// the session; a death opens the end screen and, from 2 points with a video ready, once a scene,
// the revive offer over it, else ends the attempt with an interstitial and the session's result.
// The revive's video puts the ball at the last colour changer, 0.3 below its centre, hanging
// still, and brings the camera back to it.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::daruzivozoz {

class CameraFollow;
class Player;

class GameManager : public platform::Behaviour {
 public:
  static platform::Event<int> OnScoreChange;  // the new score

  // Layout values.
  int _minScoreToRevive = 2;
  platform::Ref<Player> _player;
  platform::Ref<CameraFollow> _cameraFollow;

  int GetScore() const { return _score; }
  // The pause menu's resume: the ball hangs still a moment, then plays on.
  void ResumeGameplay();
  // The end of the attempt after a declined revive (the game-over menu): the interstitial and
  // the session's result, once.
  void GameOver();

  platform::Vec2 checkPoint() const { return _playerCheckPoint; }
  bool isRevived() const { return _isRevived; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GameplayInit();
  void HandleEndScreen();
  bool CanRevive() const;
  void UpdateScore();
  void UpdateCheckPoint(platform::Vec2 position) {
    _playerCheckPoint = {position.x, position.y - 0.3f};
  }
  void RevivePlayer();
  void RevivePlayer(const std::string& obj);

  bool _isRevived = false;
  bool _isOver = false;  // the attempt has had its result
  int _score = 0;
  platform::Vec2 _playerCheckPoint;
  platform::ListenerId gameplay_ = 0, death_ = 0, star_ = 0, changer_ = 0, rewarded_ = 0;
};

}  // namespace games::daruzivozoz
