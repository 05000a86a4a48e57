#pragma once
// A soft drop shadow under a sprite: a child "[Generated] Shadow" with the same picture, black
// at alpha 0.3, kept at the object's position plus an offset (hidden while the shop is open).
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace games::boarddrift {

class ShadowParallax : public platform::Behaviour {
 public:
  platform::Vec2 offset{0.12f, -0.12f};
  float depth = 0.01f;
  bool isUpdateOnEnable = true;
  bool isUpdate = false;  // re-placed every frame (for things that move or turn)

  static constexpr const char* kShadowName = "[Generated] Shadow";

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Place();

  platform::Ref<platform::SpriteRenderer> shadow_;
};

}  // namespace games::boarddrift
