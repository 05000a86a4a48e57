// End to end: RidEvu opened from the hub's "More games", the run started with one tap and never
// turned, so the ball runs off at the path's first turn and the lose screen follows.
#include "app/hub_runner.h"

namespace {

class RidEvuScriptTest : public test::HubTest {};

TEST_F(RidEvuScriptTest, FromTheHubARunThatNeverTurnsFallsOffToTheLoseScreen) {
  EXPECT_EQ(Hub("--headless --fast --clock 2026-03-06T12:00:00Z --seed 2 --script " + Script(R"(
frames 3
scroll-to ChangeScene(13)
expect-tappable ChangeScene(13)
tap ChangeScene(13)
frames 3
expect-active StartUi
expect-text StartGameTask Score 5 points!
expect-all-tappable StartUi
tap PlayGameFunc
frames 2
expect-inactive StartUi
expect-active TapToStartGo
expect-all-tappable
press 270 300
frames 1
release
frames 2
expect-inactive TapToStartGo
wait 6
expect-active LoseUi
expect-all-tappable LoseUi
tap BackToMenu
frames 3
expect-active ChangeScene(13)
)")),
            0)
      << errors;
}

}  // namespace
