// End to end: the stick game opened from the hub's "More games", a stick too short to reach the
// next platform, the fall and the lose screen with the one point of the walk.
#include "app/hub_runner.h"

namespace {

class StickScriptTest : public test::HubTest {};

TEST_F(StickScriptTest, FromTheHubAShortStickFallsToTheLoseScreenWithOnePoint) {
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:00:00Z --seed 2 --script " + Script(R"(
frames 3
scroll-to ChangeScene(11)
expect-tappable ChangeScene(11)
tap ChangeScene(11)
frames 3
expect-active StartUi
expect-text StartGameTask Score 3 points!
expect-all-tappable StartUi
tap PlayGameFunc
frames 2
expect-inactive StartUi
expect-all-tappable
press 270 300
frames 2
release
wait 1.5
expect-text TopUiPoints 1
wait 1.5
expect-active LoseUi
expect-text LoseGameProgress You scored 1/3 points
expect-all-tappable LoseUi
tap BackToMenu
frames 3
expect-active ChangeScene(11)
)")),
            0)
      << errors;
}

}  // namespace
