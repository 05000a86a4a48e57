// End to end: Hop Dunk opened from the hub's More games row and played to the lose screen.
#include "app/hub_runner.h"

namespace {
using HopDunkScriptTest = test::HubTest;

TEST_F(HopDunkScriptTest, FromTheHubOneHopThenTheFloorEndsOnTheLoseScreen) {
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
press 270 300
release
expect-inactive TapToStartGo
wait 3
expect-active LoseUi
expect-all-tappable LoseUi
expect-text LoseGameProgress You scored 0/3 points
screenshot )" + shot)),
            0)
      << errors;
  ExpectPicture(shot);
}

}  // namespace
