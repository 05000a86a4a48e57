#pragma once
// PlayerInput: the steering slider. Its first move also starts the game (OnJump); every move
// sends the slider's value to the ball's movement (OnPointerDrag).
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/slider.h"
#include "platform/util/event.h"

namespace games::dodadur {

class PlayerInput : public platform::Behaviour {
 public:
  // Every slider move, with the slider's value.
  static platform::Event<float> OnPointerDrag;

  // Layout values.
  platform::Ref<platform::Slider> _uiSlider;
  // Raised by the first slider move (the scene connects it to PlayerBehaviour::FirstJump).
  platform::Event<>& OnJump() { return onJump_; }

  bool firstMove = false;

  void OnSliderValueChanged(float value);
  void ResetFirstMove() { firstMove = false; }

 protected:
  void Awake() override;

 private:
  platform::Event<> onJump_;
};

}  // namespace games::dodadur
