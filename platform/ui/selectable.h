#pragma once
// Base of the controls (buttons, sliders, text fields). A control takes input only while it is
// interactable and every canvas group above it is; its target graphic shows its state by tint:
// normal, pressed (darker) and disabled (greyed and faded).
#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"

namespace platform {

struct ColorBlock {
  Color normal = Color::White();
  Color pressed = Color(0.78f, 0.78f, 0.80f);
  Color disabled = Color(0.75f, 0.75f, 0.78f, 0.55f);
};

class Selectable : public Behaviour, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Own flag and every canvas group above.
  bool IsInteractable() const;
  // While the pointer that pressed it is down.
  bool isPressed() const { return pressed_; }

  // The graphic tinted by state; defaults to the graphic on the same object.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace platform
