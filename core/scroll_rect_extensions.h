#pragma once
// Scroll positions for lists: where to put a scroll view's content so a row comes into view.
#include "platform/math/vec.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace core::ScrollRectExtensions {

// The content's local position (with z = 0) that brings `child`, one of the rows, into view:
// (0, -(local y of the viewport + local y of child)).
platform::Vec2 GetSnapToPositionToBringChildIntoView(const platform::ScrollRect& instance,
                                                     const platform::RectTransform& child);

}  // namespace core::ScrollRectExtensions
