/*
 * Sets a hoop part gliding vertically without end.
 */
#include "games/templates/veduvuzazo/rim_lines.h"

#include "platform/object/game_object.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::veduvuzazo {

void RimLines::Start() {
  if (!_target) return;
  // The part is placed first, because the tween is given only the far height, _to.
  _target->SetLocalPosition({0, _from, 0});
  Engine::Current()
      .Get<TweenRunner>()
      .LocalMoveTo(*_target, Axis::Y, _to, _duration)
      .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace games::veduvuzazo
