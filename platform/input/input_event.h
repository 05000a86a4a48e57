#pragma once
// One input event, from the device or made up by the automation script or a test. The primary
// pointer stands for the mouse's left button and the first finger at once, as on a phone where
// a tap is both a touch and a mouse press.
#include <string>

#include "platform/input/key.h"
#include "platform/math/vec.h"

namespace platform {

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Wheel };
  Type type = Type::PointerMove;
  Vec2 position;  // pointer events: pixels from the bottom-left
  Key key = Key::Back;
  std::string text;  // Text: typed UTF-8
  Vec2 wheel;        // Wheel: notches; x to the right (a sideways swipe), y away from the user

  static InputEvent PointerDown(Vec2 p) { return {Type::PointerDown, p, Key::Back, {}, {}}; }
  static InputEvent PointerMove(Vec2 p) { return {Type::PointerMove, p, Key::Back, {}, {}}; }
  static InputEvent PointerUp(Vec2 p) { return {Type::PointerUp, p, Key::Back, {}, {}}; }
  static InputEvent KeyDown(Key k) { return {Type::KeyDown, {}, k, {}, {}}; }
  static InputEvent KeyUp(Key k) { return {Type::KeyUp, {}, k, {}, {}}; }
  static InputEvent Typed(std::string t) { return {Type::Text, {}, Key::Back, std::move(t), {}}; }
  static InputEvent Wheel(float notches) { return Wheel({0, notches}); }
  static InputEvent Wheel(Vec2 notches) { return {Type::Wheel, {}, Key::Back, {}, notches}; }
};

}  // namespace platform
