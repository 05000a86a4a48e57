#include "games/arcade/applepen/apple_pen_pen.h"

#include "core/session/in_game_ui.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collision2d.h"
#include "platform/scene/engine.h"
#include "platform/services/haptics.h"

using namespace platform;

namespace games::applepen {

void ApplePen_Pen::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.gameObject->CompareTag(kBorderTag)) return;
  Engine::Current().Get<Haptics>().Play(HapticPattern::Failure);
  // The session shows one result per attempt, so a second pen at the border changes nothing.
  if (core::InGameUi::instance) core::InGameUi::instance->ShowResultUi();
}

}  // namespace games::applepen
