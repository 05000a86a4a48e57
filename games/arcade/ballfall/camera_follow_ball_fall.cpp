/*
 * Eases the camera towards a point below the ball, moving only while that point sinks below
 * LastPlayerY; with a 0.02 second step it covers 0.14 of the gap.
 */
#include "games/arcade/ballfall/camera_follow_ball_fall.h"

#include "platform/object/game_object.h"
#include "platform/scene/time.h"

using namespace platform;

namespace games::ballfall {

void CameraFollowBallFall::FixedUpdate() {
  if (!PlayerTr) return;
  const float target = PlayerTr->transform().position().y - kBelowBall;
  if (LastPlayerY <= target) return;
  const float y = transform().position().y;
  transform().SetPosition({0, y + (target - y) * kCatchUpRate * Time::fixedDeltaTime(), kDepth});
  LastPlayerY = target;
}

}  // namespace games::ballfall
