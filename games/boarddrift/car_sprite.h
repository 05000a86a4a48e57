#pragma once
// Scenery that follows the screens: the board's picture shows the board in use and, like the
// start line, hides while the shop is open; the start line plays once the board passes it.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace games::boarddrift {

// The board's picture: the shop board in use, hidden in the shop.
class CarSprite : public platform::Behaviour {
 public:
  platform::Ref<platform::SpriteRenderer> sprite;

 protected:
  void LateUpdate() override;
};

// The start line: the first time the board passes its y it fades and goes 3 s later.
class StartLine : public platform::Behaviour {
 public:
  platform::Ref<platform::SpriteRenderer> sprite;
  platform::Ref<platform::Transform> board;

 protected:
  void Update() override;

 private:
  bool passed_ = false;
};

}  // namespace games::boarddrift
