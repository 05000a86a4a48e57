#pragma once
// GameDataSO: the game's four colours, the gap around each colour changer and the tap's speed.
#include <vector>

#include "platform/math/color.h"

namespace games::daruzivozoz {

struct GameDataSO {
  platform::Color color1, color2, color3, color4;
  float _distance = 1;      // units before and after each colour changer
  float _jumpForce = 5.7f;  // upward speed a tap gives, units per second

  float DistanceBetweenObstacle() const { return _distance; }
  float JumpForce() const { return _jumpForce; }
  // A new list of the four colours each time; colour index i is drawn with element i.
  std::vector<platform::Color> _colors() const { return {color1, color2, color3, color4}; }
};

}  // namespace games::daruzivozoz
