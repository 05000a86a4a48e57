/*
 * Asks the engine's tween runner for a new tween at each activation and keeps its handle in
 * tweenObject.
 */
#include "games/templates/daruzivozoz/scale_tween.h"

#include "platform/scene/engine.h"
#include "platform/tween/tween_runner.h"

using namespace platform;

namespace games::daruzivozoz {

void ScaleTween::OnEnable() {
  // Without a set start the tween begins at the scale the object has at that moment.
  if (useFromPosition) transform().SetLocalScale(from);
  tweenObject = Engine::Current().Get<TweenRunner>().ScaleTo(transform(), to, duration);
  tweenObject.SetEase(easeType).SetDelay(delay);
  // Minus one means loops without end; yoyo plays every second one backwards.
  if (pingpong) tweenObject.SetLoops(-1, LoopType::Yoyo);
}

}  // namespace games::daruzivozoz
