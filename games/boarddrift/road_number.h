#pragma once
// The turn number painted on a turn's lead-in: the count of turns built so far when the piece
// was laid. It stays readable on a mirrored piece (its x scale undoes the piece's) and upright,
// and when the board runs over it its animator gets the trigger "Play" (the digits flash).
#include <vector>

#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"

namespace games::boarddrift {

class RoadNumber : public platform::Behaviour {
 public:
  platform::Vec2 digitSize{0.4f, 0.64f};
  platform::Color color = platform::Color::White().WithAlpha(0.8f);
  int sortingOrder = 1;

  // Shows `n` (0 to 999).
  void Show(int n);
  // The flash of the "Play" animation at `t` (0 to 1): the digits swell and turn gold.
  void Flash(float t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;

 private:
  float initialScaleX_ = 1;
  platform::Ref<platform::Animator> animator_;
  std::vector<platform::Ref<platform::SpriteRenderer>> digits_;
};

}  // namespace games::boarddrift
