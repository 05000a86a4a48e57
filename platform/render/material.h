#pragma once
// How a mesh is coloured: a tint over its vertex colours, lit by the scene's light or not.
#include "platform/math/color.h"

namespace platform {

struct Material {
  Color color = Color::White();
  bool lit = true;       // false: vertex colours as they are
  bool cullBack = true;  // false: both sides of every triangle are drawn
};

}  // namespace platform
