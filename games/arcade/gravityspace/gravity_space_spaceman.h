#pragma once
// The Gravity Space spaceman: moves steadily to the right with the camera; each tap flips the
// gravity on him, and his figure turns upside down (or back) in a tenth of a second.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/routine/routine.h"

namespace games::gravityspace {

class GravitySpace_Spaceman : public platform::Behaviour {
 public:
  // Share of the screen height, from the bottom, where taps count.
  static constexpr float kTapAreaTop = 0.8f;
  // Speed to the right, units per second; the camera stays this far ahead.
  static constexpr float kSpeed = 2;
  static constexpr float kCameraLead = 1.438f;
  // A turn-over takes 1 / kTurnRate seconds.
  static constexpr float kTurnRate = 10;

  // Layout values.
  platform::Ref<platform::Rigidbody2D> rb;
  platform::Ref<platform::Transform> CameraTr;
  platform::Ref<platform::Transform> Body;  // the figure that is turned over
  // The running turn-over routine, or none.
  platform::RoutineHandle FlipRoutine;

  // One flip: gravity reversed and a new turn-over of the figure.
  void Flip();

 protected:
  void Update() override;
  void FixedUpdate() override;

 private:
  bool TapPressed() const;
  platform::Routine TurnOver();
};

}  // namespace games::gravityspace
