#pragma once
// Clips the drawing and the pointer hits of everything below to this object's rectangle (its
// screen-aligned bounds). Scroll views put one on their viewport.
#include "platform/object/behaviour.h"

namespace platform {

class RectMask : public Behaviour {};

}  // namespace platform
