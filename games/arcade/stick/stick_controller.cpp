/*
 * Grows the stick by its y scale: ToScale starts at zero, Update adds to it each frame, and
 * StopScale hands over to the hinge. The same scale gives the reach that the player walks.
 */
#include "games/arcade/stick/stick_controller.h"

#include "games/arcade/stick/rotator.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::stick {

void StickController::Start() {
  originalPos = transform().localPosition();
  const auto* box = GetComponent<BoxCollider2D>();
  length = box ? box->size().y : 0;
  Reset();
}

void StickController::Reset() { transform().SetLocalScale({1, 0, 1}); }

float StickController::reach() const { return length * transform().localScale().y; }

void StickController::ToScale() {
  isScaling = true;
  if (rotator) rotator->transform().SetLocalEulerAngles({0, 0, 0});
  Reset();
}

void StickController::Update() {
  if (!isScaling) return;
  Vec3 scale = transform().localScale();
  // Holding for 1.5 s gives a scale of 0.3, so a stick of length 10 is 3 units tall with its
  // centre 1.5 above the hinge.
  scale.y += kGrowth * Time::deltaTime();
  transform().SetLocalScale(scale);
  // The stick's pivot is its centre, so it moves up by half its height to grow from its base.
  transform().SetLocalPosition({0, length * 0.5f * scale.y, 0});
}

void StickController::StopScale() {
  isScaling = false;
  if (rotator) rotator->Rotate();
}

}  // namespace games::stick
