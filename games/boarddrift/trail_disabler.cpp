/*
 * Polls on a repeating timer and switches the object off once it is off the board and its trails
 * hold no points.
 */
#include "games/boarddrift/trail_disabler.h"

#include "platform/object/game_object.h"
#include "platform/render/trail_renderer.h"

using namespace platform;

namespace games::boarddrift {

void TrailDisabler::OnEnable() {
  InvokeRepeating([this] { Check(); }, _checkDelay, _checkDelay);
}

void TrailDisabler::Check() {
  // Still drawing while it hangs on the board.
  if (gameObject().parent() && gameObject().parent()->CompareTag("Player")) return;
  for (TrailRenderer* trail : gameObject().GetComponentsInChildren<TrailRenderer>())
    if (trail->positionCount() > 0) return;
  // Reached when no trail has points left, which includes an object without trails.
  gameObject().SetActive(false);
}

}  // namespace games::boarddrift
