#pragma once
// The keys the app reads. Back is Escape on a desktop and the back key on Android; Paste is
// Ctrl+V (Cmd+V, Shift+Insert, or a paste key).

namespace platform {

enum class Key {
  Back,
  Enter,
  Backspace,
  Delete,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Paste,
  Count
};

}  // namespace platform
