#pragma once
// Delivers the primary pointer to the widgets, right after input is read each frame. A press
// hits the topmost raycast target in drawing order (later canvases and later siblings are on
// top); graphics under a canvas group that blocks no raycasts, or outside a mask, are passed
// through. A click is a press and a release on the same handler with no drag in between; moving
// further than the drag threshold turns the press into a drag.
#include <optional>
#include <string>
#include <vector>

#include "platform/object/ref.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_handler.h"
#include "platform/util/result.h"

namespace platform {

class Behaviour;
class Canvas;
class GameObject;
class Graphic;
class Selectable;
class InputSystem;

class EventSystem : public EngineSystem {
 public:
  EventSystem();
  void PollInput() override;

  // The topmost raycast target under a screen point, or nullptr.
  Graphic* Raycast(Vec2 screen) const;
  // The handler a press at a screen point goes to, or nullptr: what a tap there reaches.
  Behaviour* PointerHandlerAt(Vec2 screen) const;
  // The controls a player can see and use now, in drawing order: active, enabled and
  // interactable, not faded out by a group, with the centre of their rectangle on the screen.
  std::vector<Selectable*> VisibleControls() const;
  // Success when a tap at the centre of the control's rectangle reaches it, else a failure
  // saying what it reaches instead. Tests and the automation script check screens with it.
  Result<> CheckTappable(const Selectable& control) const;
  // Whether the pointer is over a widget that catches it (games ignore such taps).
  bool IsPointerOverUI() const;
  // The control the keyboard's Tab moved to (Enter or Space presses it), or nullptr.
  Selectable* keyboardFocus() const { return keyboardFocus_.get(); }

  // The focused widget (a text field being edited), or nullptr.
  Behaviour* selected() const { return selected_.get(); }
  void SetSelected(Behaviour* b);
  // Pixels the pointer must move before a press becomes a drag.
  float dragThreshold() const;

  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);

 private:
  void Down(Vec2 p);
  void Move(Vec2 p);
  void Up(Vec2 p);
  void Wheel(Vec2 p, Vec2 notches);
  // Tab moves the keyboard focus to the next control a tap would reach, in drawing order (and
  // round); Enter or Space presses the focused one. A text field being edited keeps its keys.
  void Keys(const InputSystem& input);
  // Moves the focus ring (a gold outline around the focused control) to `control`.
  void Focus(Selectable* control);
  std::vector<Canvas*> SortedCanvases() const;

  std::vector<Canvas*> canvases_;
  Ref<Behaviour> pressed_;  // PointerHandler that took the press
  Ref<Behaviour> dragger_;  // DragHandler that may take a drag
  Ref<Behaviour> selected_;
  Ref<Selectable> keyboardFocus_;
  Ref<GameObject> focusRing_;
  PointerEventData event_;
  bool down_ = false, dragging_ = false, clickable_ = false;
};

}  // namespace platform
