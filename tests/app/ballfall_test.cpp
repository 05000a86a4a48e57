// End to end: the ball-fall game opened from the hub's "More games": one tap with the parachute
// held a moment, then a free fall through the open first ring into the next group's obstacle
// and the lose screen with that one point.
#include "app/hub_runner.h"

namespace {

class BallFallScriptTest : public test::HubTest {};

TEST_F(BallFallScriptTest, FromTheHubOneRingThenAnObstacleAndTheLoseScreen) {
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:00:00Z --seed 2 --script " + Script(R"(
frames 3
scroll-to ChangeScene(17)
expect-tappable ChangeScene(17)
tap ChangeScene(17)
frames 3
expect-active StartUi
expect-text StartGameTask Score 5 points!
expect-all-tappable StartUi
tap PlayGameFunc
frames 2
expect-inactive StartUi
expect-active FeverCircle
expect-all-tappable
press 270 300
wait 0.4
expect-active ParashuteAnim/Canopy
release
wait 8
expect-active LoseUi
expect-text LoseGameProgress You scored 1/5 points
expect-all-tappable
wait 2
expect-text TopUiPoints 1
tap BackToMenu
frames 3
# The hub's "More games" row is where the player left it.
expect-tappable ChangeScene(17)
)")),
            0)
      << errors;
}

}  // namespace
