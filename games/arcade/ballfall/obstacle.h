#pragma once
// An obstacle of a ring group (tagged "Obstacle"): a `Rotate` one turns by MoveVector degrees a
// second; a `Move` one is moved by its own animation. Its first child holds its broken pieces,
// inactive until fever smashes it.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"

namespace games::ballfall {

enum class ObstacleType { Move = 0, Rotate = 1 };

class Obstacle : public platform::Behaviour {
 public:
  static constexpr const char* kTag = "Obstacle";

  // Layout values.
  ObstacleType type = ObstacleType::Move;
  platform::Vec3 MoveVector;  // for Rotate: degrees per second about each axis

 protected:
  void Update() override;
};

}  // namespace games::ballfall
