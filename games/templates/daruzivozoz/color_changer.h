#pragma once
// ColorChanger: a turning wheel of colours before each level part. The ball that touches it takes
// a new colour among the wheel's first randomColorCount, and the place below it becomes the
// revive checkpoint.
#include <memory>

#include "games/templates/daruzivozoz/game_data.h"
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/template.h"
#include "platform/util/event.h"

namespace games::daruzivozoz {

class ColorChanger : public platform::Behaviour {
 public:
  static platform::Event<platform::Vec2> OnColorChange;  // the changer's position

  // Degrees per second the wheel turns.
  static constexpr float kTurnSpeed = 120;

  // Layout values.
  int randomColorCount = 4;  // the colours the wheel shows (its first children) and can give
  platform::Template _colorChangerFx;
  std::shared_ptr<const GameDataSO> _colorData;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
};

}  // namespace games::daruzivozoz
