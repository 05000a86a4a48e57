/*
 * Matches one raise of the picture's sorting order with at most one lowering, guarded by a flag.
 */
#include "games/boarddrift/special_bridge.h"

#include "games/boarddrift/tags.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"

using namespace platform;

namespace games::boarddrift {

void SpecialBridge::Start() {
  if (sprite) ++sprite->sortingOrder;
}

void SpecialBridge::OnTriggerExit2D(Collider2D& other) {
  // From 5, the start gives 6 and the board's exit 5; a second exit must not give 4.
  if (done_) return;
  done_ = true;
  if (other.gameObject().CompareTag(Tags::Player) && sprite) --sprite->sortingOrder;
}

}  // namespace games::boarddrift
