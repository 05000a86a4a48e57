#pragma once
// The girders of a bridge, drawn above the board: when it starts, its picture is raised one step
// in the drawing order. The first collider that leaves its area ends its work; when that is the
// board, the picture goes back down the step.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace games::boarddrift {

class SpecialBridge : public platform::Behaviour {
 public:
  platform::Ref<platform::SpriteRenderer> sprite;

 protected:
  void Start() override;
  void OnTriggerExit2D(platform::Collider2D& other) override;

 private:
  bool done_ = false;
};

}  // namespace games::boarddrift
