#pragma once
// PlatformSpawner: keeps the track built 50 units ahead of the ball, one platform a frame, _gap
// apart, and speeds the game clock up by 0.01 every _difficultyIncreaseInterval platforms once
// ten are made (up to twice the speed). After a revive it climbs back towards the speed of the
// game over, 0.05 a platform.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"
#include "platform/object/transform.h"

namespace games::dodadur {

class PlatformSpawner : public platform::Behaviour {
 public:
  static constexpr float _targetDistance = 50;

  // Layout values.
  float _gap = 8;
  platform::Ref<platform::Transform> _target;  // the ball
  platform::Template _platformTemplate;
  int _difficultyIncreaseInterval = 5;

  void Revive() { _isRevived = true; }
  // The end of a game: keeps the speed reached, back to normal speed.
  void OnGameOver();

  int platformCount() const { return _platformCount; }
  float timeScale() const { return _timeScale; }
  float lastTimeScale() const { return _lastTimeScale; }
  platform::Vec3 lastSpawnPosition() const { return _lastSpawnPosition; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SpawnPlatform(const platform::Template& platformTemplate, platform::Vec3 position);
  void CalculateDifficulty();

  platform::Vec3 _lastSpawnPosition;
  int _platformCount = 0;
  float _timeScale = 1;
  bool _isRevived = false;
  float _lastTimeScale = 1;
};

}  // namespace games::dodadur
