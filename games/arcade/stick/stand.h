#pragma once
// One platform of the stick game. Its width is its box collider's width times its x scale.
#include "platform/object/behaviour.h"

namespace games::stick {

class Stand : public platform::Behaviour {
 public:
  // Seconds of every platform move.
  static constexpr float kMoveSeconds = 0.5f;

  float screenWidth = 0;  // w, the view's width in world units (set by the spawner)

  // The platform's width in world units.
  float width() const;
  // To x = half its width - w (just off the left edge).
  void Reset();
  // Slides so that its right edge meets the hinge (the object named "Rotator"), or, without
  // one, so that its left edge meets the view's left edge.
  void MoveToStart();
  // Slides to x = -w and is destroyed.
  void MoveToDestroy();
  // Slides by -w (`distance` is not used) and is destroyed when it ends below x = -w.
  void MoveDistance(float distance);
};

}  // namespace games::stick
