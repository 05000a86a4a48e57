/*
 * Empties the trail renderer on the same object at every enable; without one, nothing happens.
 */
#include "games/boarddrift/trail_reset.h"

#include "platform/object/game_object.h"
#include "platform/render/trail_renderer.h"

using namespace platform;

namespace games::boarddrift {

void TrailReset::OnEnable() {
  if (TrailRenderer* trail = GetComponent<TrailRenderer>()) trail->Clear();
}

}  // namespace games::boarddrift
