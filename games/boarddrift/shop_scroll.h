#pragma once
// The shop's scroll input, on the row's viewport: a sideways drag moves the row of boards with
// the finger, and letting go brings the board nearest the centre to it. The shop enables it
// while it is open.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/drag_handler.h"

namespace games::boarddrift {

class ShopHandler;

class ShopScroll : public platform::Behaviour, public platform::DragHandler {
 public:
  platform::Ref<ShopHandler> shop;

  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;
};

}  // namespace games::boarddrift
