#include "core/scroll_rect_extensions.h"

using namespace platform;

namespace core::ScrollRectExtensions {

Vec2 GetSnapToPositionToBringChildIntoView(const ScrollRect& instance, const RectTransform& child) {
  // Rectangles are placed from their anchors whenever they are read, so there is no pending
  // canvas layout to force first.
  const Transform& viewport =
      instance.viewport ? static_cast<const Transform&>(*instance.viewport) : instance.transform();
  return {0, -(viewport.localPosition().y + child.localPosition().y)};
}

}  // namespace core::ScrollRectExtensions
