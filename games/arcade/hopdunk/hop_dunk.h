#pragma once
// The Hop Dunk course: four hoop groups used in turn (each passed hoop plays its group's
// animation, whose end calls ChangeCirclePos to move the group ahead) and two floor and two
// ceiling segments that leap-frog forward as the object carrying the course moves on. It rides
// with the camera.
#include <array>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace games::hopdunk {

class HopDunk : public platform::Behaviour {
 public:
  // State of a hoop group's Animator that plays once its hoop is passed.
  static constexpr const char* kPassedState = "Passed";
  // x of the last hoop group the scene places.
  static constexpr float kFirstPrevX = 22.27f;
  // How far a segment leap-frogs, and the course distance between two leaps.
  static constexpr float kSegmentLeap = 38.26f;
  static constexpr float kLeapEvery = 20;

  // Layout values: the four hoop groups (each with a child "Circle" and an Animator), and the
  // two floor and two ceiling segments.
  std::array<platform::Ref<platform::Transform>, 4> CircleWithObstacles;
  std::array<platform::Ref<platform::Transform>, 2> Floor, Ceil;

  // A hoop was passed: its group's animation plays; the groups are used in turn.
  void CircleComplete();
  // Moves a hoop group ahead of the last one placed, with its hoop at a new random height.
  void ChangeCirclePos(platform::Transform& CircleParentTr);

  int completedCicles() const { return completedCicles_; }
  int floorReplace() const { return floorReplace_; }
  float prevX() const { return prevX_; }

 protected:
  void Update() override;

 private:
  int completedCicles_ = 0;
  float prevX_ = kFirstPrevX;
  int floorReplace_ = 0;
};

}  // namespace games::hopdunk
