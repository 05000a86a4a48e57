#pragma once
// This frame's input: mouse buttons, pointer position, touches with phases, keys and typed text.
// At the start of each frame it reads the device's events (when a window is open) and the
// events injected since the last frame, in that order. Read it through the Input functions.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/touch.h"
#include "platform/scene/engine.h"

union SDL_Event;

namespace platform {

class InputSystem : public EngineSystem {
 public:
  void PollInput() override;
  // Queues a made-up event for the next frame (automation script, tests).
  void Inject(InputEvent e) { injected_.push_back(std::move(e)); }

  // Primary pointer changes of this frame, in order (the widgets replay these).
  struct PointerChange {
    InputEvent::Type type;  // PointerDown, PointerMove or PointerUp
    Vec2 position;
  };
  const std::vector<PointerChange>& pointerChanges() const { return pointerChanges_; }

  bool buttonDown(int b) const { return Valid(b) && buttons_[b].down; }
  bool buttonHeld(int b) const { return Valid(b) && buttons_[b].held; }
  bool buttonUp(int b) const { return Valid(b) && buttons_[b].up; }
  Vec2 pointerPosition() const { return pointer_; }
  Vec2 scrollDelta() const { return scroll_; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool keyDown(Key k) const { return keys_[size_t(k)].down; }
  bool keyHeld(Key k) const { return keys_[size_t(k)].held; }
  bool keyUp(Key k) const { return keys_[size_t(k)].up; }
  const std::string& typed() const { return typed_; }

 private:
  struct Flags {
    bool down = false, held = false, up = false;
  };
  static bool Valid(int b) { return b >= 0 && b < 3; }
  void BeginFrame();
  void ReadDevice();
  void Apply(const InputEvent& e);
  void ApplyDevice(const SDL_Event& e);
  void Button(int b, bool pressed, Vec2 at);
  void Finger(int64_t id, InputEvent::Type type, Vec2 at);
  void KeyChange(Key k, bool pressed);

  std::vector<InputEvent> injected_;
  std::vector<PointerChange> pointerChanges_;
  std::array<Flags, 3> buttons_{};
  std::array<Flags, size_t(Key::Count)> keys_{};
  Vec2 pointer_;
  Vec2 scroll_;
  std::string typed_;
  std::vector<Touch> touches_;
  std::vector<int64_t> fingerIds_;  // device id of each touch, same order as touches_
};

}  // namespace platform
