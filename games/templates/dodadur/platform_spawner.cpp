/*
 * Lays platforms ahead of a target and sets the game's time scale from how many were made.
 * _lastSpawnPosition holds the place of the next platform, not of the last one. OnGameOver stores
 * the speed reached, which CalculateDifficulty takes as its limit after Revive.
 */
#include "games/templates/dodadur/platform_spawner.h"

#include <algorithm>

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::dodadur {

void PlatformSpawner::Start() { _lastSpawnPosition = Vec3{0, 0, 1} * _gap; }

void PlatformSpawner::Update() {
  // With the target at z 0, platforms go in at 8, 16 and so on up to 48; the next place, 56, is
  // not under 50 away and waits.
  if (!_target || _lastSpawnPosition.z - _target->position().z >= _targetDistance) return;
  if (_platformCount >= 10) CalculateDifficulty();
  SpawnPlatform(_platformTemplate, _lastSpawnPosition);
  _lastSpawnPosition += Vec3{0, 0, _gap};
  ++_platformCount;
}

void PlatformSpawner::SpawnPlatform(const Template& platformTemplate, Vec3 position) {
  GameObject& platform = Instantiate(platformTemplate, &gameObject());
  platform.transform().SetPosition(position);
}

void PlatformSpawner::CalculateDifficulty() {
  // With an interval of 5 this is true at counts 10, 15 and 20, read before the count goes up.
  if (_platformCount % _difficultyIncreaseInterval == 0) {
    _timeScale += 0.01f;
    Time::SetTimeScale(mathf::Clamp(_timeScale, 1, 2));
  }
  if (_isRevived && _timeScale < _lastTimeScale)
    _timeScale = std::min(_timeScale + 0.05f, _lastTimeScale);
}

void PlatformSpawner::OnGameOver() {
  _lastTimeScale = _timeScale;
  _timeScale = 1;
  Time::SetTimeScale(1);
}

}  // namespace games::dodadur
