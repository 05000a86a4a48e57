#pragma once
// One finger on the screen this frame. Positions are pixels from the bottom-left.
#include "platform/math/vec.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  // smallest free number when the finger went down; stays for its life
  Vec2 position;
  Vec2 deltaPosition;  // movement since last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
