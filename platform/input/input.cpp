/*
 * Answers input questions from the current engine's InputSystem and keeps no state of its own, so
 * answers change as that system polls and applies events.
 */
#include "platform/input/input.h"

#include <cassert>

#include "platform/input/input_system.h"

namespace platform::Input {
namespace {
// Looked up on each call rather than cached, so the answer follows whichever engine is current.
InputSystem& state() { return Engine::Current().Get<InputSystem>(); }
}  // namespace

bool GetMouseButtonDown(int button) { return state().buttonDown(button); }
bool GetMouseButtonHeld(int button) { return state().buttonHeld(button); }
bool GetMouseButtonUp(int button) { return state().buttonUp(button); }
Vec3 mousePosition() { return state().pointerPosition(); }
Vec2 mouseScrollDelta() { return state().scrollDelta(); }
int touchCount() { return int(state().touches().size()); }
Touch GetTouch(int index) {
  // The assert vanishes in builds with NDEBUG, so callers must keep the index in range themselves.
  assert(index >= 0 && index < touchCount() && "touch index out of range");
  return state().touches()[size_t(index)];
}
const std::vector<Touch>& touches() { return state().touches(); }
bool GetKeyDown(Key key) { return state().keyDown(key); }
bool GetKeyHeld(Key key) { return state().keyHeld(key); }
bool GetKeyUp(Key key) { return state().keyUp(key); }
const std::string& inputString() { return state().typed(); }

}  // namespace platform::Input
