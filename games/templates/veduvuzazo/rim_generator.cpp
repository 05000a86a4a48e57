/*
 * Keeps hoops coming ahead of the ball. Start places the first one; after that Update spawns
 * another when the ball comes near the next place, with a template chosen by the number of hoops
 * so far. SpawnRim then fixes the place of the following hoop.
 */
#include "games/templates/veduvuzazo/rim_generator.h"

#include "platform/object/game_object.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::veduvuzazo {

void RimGenerator::Start() {
  _selectedRim = _firstRimTemplates;
  _lastHoopPosition.x += _rimOffset;
  SpawnRim(_lastHoopPosition, _selectedRim);
}

void RimGenerator::Update() {
  if (!_ball) return;
  const Vec3 at = _ball->position();
  const Vec2 to{_lastHoopPosition.x - at.x, _lastHoopPosition.y - at.y};
  // Compares squares and so needs no root: a limit of 5 is tested as 25.
  if (Vec2::Dot(to, to) >= _ballDistanceFromLastRim * _ballDistanceFromLastRim) return;
  CalculateDifficulty();
  SpawnRim(_lastHoopPosition, _selectedRim);
}

void RimGenerator::CalculateDifficulty() {
  // Without data the selection stays as it is, so the first hoop's template repeats.
  if (!_data) return;
  if (_rimSpawnIndex <= 3) {
    _selectedRim = _data->GetEasyRim();
  } else if (_rimSpawnIndex <= 10) {
    _selectedRim = _data->GetNormalRim();
  } else if (_rimSpawnIndex <= 20) {
    _selectedRim = _data->GetHardRim();
    // The new spread counts from the next hoop on, because this hoop's height was drawn at the end
    // of the previous SpawnRim.
    minMaxYPos = 2.5f;
  } else {
    _selectedRim = _data->GetExpertRim();
    minMaxYPos = 3.5f;
  }
}

void RimGenerator::SpawnRim(Vec2 position, const Template& rimTransform) {
  if (rimTransform)
    Instantiate(rimTransform, {position.x, position.y, 0}, Quat::Identity(), &gameObject());
  // Despite its name, _lastHoopPosition holds the next hoop's place from here on. Place and index
  // move on even when the template was empty.
  _lastHoopPosition.x += _gamBetweenRim;
  ++_rimSpawnIndex;
  // The range reaches half a unit less downward than upward: 2.5 gives -2 to 2.5, and 3.5 gives -3
  // to 3.5.
  _lastHoopPosition.y = Random::Range(0.5f - minMaxYPos, minMaxYPos);
}

}  // namespace games::veduvuzazo
