/*
 * Drops a path tile once the ball has left its trigger: the exit starts FallDown, which waits,
 * hands the parent's body to gravity, waits again and deactivates the parent. OnEnable puts the
 * body back at rest for the next use.
 */
#include "games/arcade/ridevu/trigger_checker.h"

#include "games/arcade/ridevu/ball_controller.h"
#include "platform/object/game_object.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/rigidbody.h"

using namespace platform;

namespace games::ridevu {

void TriggerChecker::OnEnable() {
  falling_ = false;
  GameObject* tile = gameObject().parent();
  if (auto* body = tile ? tile->GetComponent<Rigidbody>() : nullptr) {
    body->SetUseGravity(false);
    body->SetKinematic(true);  // which stops it
  }
}

void TriggerChecker::OnTriggerExit(Collider3D& other) {
  // The flag lets one exit start one routine, so later exits change nothing until OnEnable clears
  // it.
  if (falling_ || !other.gameObject().CompareTag(BallController::kBallTag)) return;
  falling_ = true;
  StartCoroutine(FallDown());
}

Routine TriggerChecker::FallDown() {
  co_await WaitSeconds(kDropDelay);
  GameObject* tile = gameObject().parent();
  if (!tile) co_return;
  if (auto* body = tile->GetComponent<Rigidbody>()) {
    body->SetUseGravity(true);
    body->SetKinematic(false);
  }
  co_await WaitSeconds(kFallSeconds);
  tile->SetActive(false);
}

}  // namespace games::ridevu
