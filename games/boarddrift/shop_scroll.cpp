/*
 * Passes drags on to the shop in its own units and asks it to snap when the drag ends.
 */
#include "games/boarddrift/shop_scroll.h"

#include "games/boarddrift/shop_handler.h"
#include "platform/object/game_object.h"

using namespace platform;

namespace games::boarddrift {

void ShopScroll::OnDrag(const PointerEventData& e) {
  const float scale = transform().lossyScale().x;  // screen pixels per design unit
  // At a scale of 0.5, a drag of 30 pixels moves the row 60 units; a zero scale is skipped because
  // it cannot divide.
  if (shop && scale != 0) shop->DragBy(e.delta.x / scale);
}

void ShopScroll::OnEndDrag(const PointerEventData&) {
  if (shop) shop->SnapToNearest();
}

}  // namespace games::boarddrift
