// End to end: Hop Dunk opened from the hub's More games row, a dunk through the first hoop and
// the lose screen.
#include "app/hub_runner.h"

namespace {
using HopDunkScriptTest = test::HubTest;

TEST_F(HopDunkScriptTest, FromTheHubADunkScoresThenTheFloorEndsOnTheLoseScreen) {
  const std::string shot = (dir / "hopdunk.png").string();
  EXPECT_EQ(Hub("--headless --fast --seed 3 --script " + Script(R"(
frames 3
scroll-to ChangeScene(15)
expect-tappable ChangeScene(15)
tap ChangeScene(15)
frames 3
expect-active StartUi
expect-all-tappable StartUi
tap PlayGameFunc
wait 0.5
expect-active TapToStartGo
expect-all-tappable
# Two hops carry the ball over the first hoop, which stands where the scene puts it; it drops
# through and scores, then falls to the floor.
press 270 300
release
expect-inactive TapToStartGo
wait 0.5
press 270 300
release
wait 1
expect-text TopUiPoints 1
wait 3
expect-active LoseUi
expect-all-tappable LoseUi
expect-text LoseGameProgress You scored 1/3 points
screenshot )" + shot)),
            0)
      << errors;
  ExpectPicture(shot, "hopdunk");
}

}  // namespace
