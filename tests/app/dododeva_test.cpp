// End to end: Dodod Eva opened from the hub's "More games", the ball dragged far beside the
// first tile right after play, so it misses, falls and the lose screen shows no points.
#include "app/hub_runner.h"

namespace {

class DododEvaScriptTest : public test::HubTest {};

TEST_F(DododEvaScriptTest, FromTheHubABallDraggedOffThePadsFallsToTheLoseScreen) {
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:00:00Z --seed 2 --script " + Script(R"(
frames 3
scroll-to ChangeScene(14)
expect-tappable ChangeScene(14)
tap ChangeScene(14)
frames 3
expect-active StartUi
expect-text StartGameTask Score 10 points!
expect-all-tappable StartUi
tap PlayGameFunc
frames 2
expect-inactive StartUi
expect-all-tappable
drag 100 300 500 300 0.3
wait 3
expect-active LoseUi
expect-text LoseGameProgress You scored 0/10 points
expect-all-tappable LoseUi
tap BackToMenu
frames 3
expect-active ChangeScene(14)
)")),
            0)
      << errors;
}

}  // namespace
