/*
 * Runs a behaviour's build function at most once, inside a lifecycle build scope.
 */
#include "platform/object/built_when_shown.h"

#include "platform/object/lifecycle.h"
#include "platform/scene/engine.h"

namespace platform {

void BuiltWhenShown::Build() {
  if (built_ || !build) return;
  // Set before build runs, so a nested Build() call returns at once.
  built_ = true;
  Lifecycle::BuildScope scope(Engine::Current().lifecycle());
  build(gameObject());
}

}  // namespace platform
