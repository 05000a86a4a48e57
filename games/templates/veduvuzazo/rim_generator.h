#pragma once
// RimGenerator: places the hoops ahead of the ball, one a frame once the ball is within 20 units
// of the next place, 4 apart, at heights drawn from a range that widens; the template list
// hardens with the hoop's number (easy up to the 4th, normal to the 11th, hard to the 21st, then
// expert).
#include <memory>

#include "games/templates/veduvuzazo/gameplay_data.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"
#include "platform/object/transform.h"

namespace games::veduvuzazo {

class RimGenerator : public platform::Behaviour {
 public:
  static constexpr float _ballDistanceFromLastRim = 20;

  // Layout values.
  platform::Template _firstRimTemplates;
  platform::Ref<platform::Transform> _ball;
  float _gamBetweenRim = 4;
  float _rimOffset = 1.25f;
  float minMaxYPos = 2;  // heights are drawn from 0.5 - minMaxYPos to minMaxYPos
  platform::Vec2 _lastHoopPosition;
  std::shared_ptr<const GameplayData> _data;

  int rimSpawnIndex() const { return _rimSpawnIndex; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SpawnRim(platform::Vec2 position, const platform::Template& rimTransform);
  void CalculateDifficulty();

  int _rimSpawnIndex = 0;
  platform::Template _selectedRim;
};

}  // namespace games::veduvuzazo
