#pragma once
// One knife. Thrown straight up, it sticks in the wheel it reaches (and turns with it) or, when
// it meets anything else first (a knife already stuck, an obstacle the wheel carries), drops
// away and ends the game.
#include "platform/math/vec.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics2d/rigidbody2d.h"

namespace games::dadivuzer {

class DadivuZer_Knife : public platform::Behaviour {
 public:
  // Tag of the wheel's collider; every other collider makes a throw fail.
  static constexpr const char* kCircleTag = "Circle";

  // The knife's body: kinematic with a solid box collider while it waits and flies.
  platform::Ref<platform::Rigidbody2D> RB;

  // True once the knife sits in the wheel.
  bool stuck() const { return stuck_; }

 protected:
  void OnTriggerEnter2D(platform::Collider2D& other) override;

 private:
  // Whether the knife, placed at `place`, would overlap anything but the wheel.
  bool MeetsAnythingButTheWheelAt(platform::Vec3 place) const;
  void StickInto(platform::Vec3 place);
  void Fail();

  bool stuck_ = false;
};

}  // namespace games::dadivuzer
