#pragma once
// Reading this frame's input. Buttons: 0 left (and the primary finger), 1 right, 2 middle.
// Positions are pixels from the bottom-left of the screen.
#include <string>
#include <vector>

#include "platform/input/key.h"
#include "platform/input/touch.h"
#include "platform/math/vec.h"

namespace platform::Input {

// Pressed this frame.
bool GetMouseButtonDown(int button);
// Down now.
bool GetMouseButtonHeld(int button);
// Released this frame.
bool GetMouseButtonUp(int button);
// The pointer's position (z = 0), kept after release.
Vec3 mousePosition();
// Wheel notches this frame: y away from the user, x to the right (a trackpad's sideways swipe).
Vec2 mouseScrollDelta();

int touchCount();
// The i-th touch of this frame; i must be below touchCount().
Touch GetTouch(int index);
const std::vector<Touch>& touches();

bool GetKeyDown(Key key);
bool GetKeyHeld(Key key);
bool GetKeyUp(Key key);
// Text typed this frame (UTF-8).
const std::string& inputString();

}  // namespace platform::Input
